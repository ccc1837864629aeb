/*
 * Chooses the constraint kind that needs no settings; Joint supplies bodies and frames.
 */
#include "platform/physics/FixedJoint.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(FixedJoint) {}

JointKind FixedJoint::kind() const {
    return FixedJointKind{};
}

} // namespace hb
