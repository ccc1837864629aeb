#include "platform/physics/FixedJoint.hpp"

#include "platform/physics/JointFrames.hpp"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace hb {

HB_DEFINE_BEHAVIOUR(FixedJoint) {}

std::unique_ptr<btTypedConstraint> FixedJoint::buildConstraint(const Frames& frames) {
    return std::make_unique<btFixedConstraint>(*frames.a, *frames.b, frames.inA, frames.inB);
}

} // namespace hb
