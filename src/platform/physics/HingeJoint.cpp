/*
 * Passes the limits on in degrees; the axis goes separately through frameAxis().
 */
#include "platform/physics/HingeJoint.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(HingeJoint) {}

JointKind HingeJoint::kind() const {
    return HingeJointKind{useLimits, minAngle, maxAngle};
}

} // namespace hb
