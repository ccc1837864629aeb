#include "platform/physics/HingeJoint.hpp"

#include "platform/physics/JointFrames.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(HingeJoint) {
    type.field("axis", &HingeJoint::axis);
    type.field("useLimits", &HingeJoint::useLimits);
    type.field("minAngle", &HingeJoint::minAngle).range(-180, 180).unit("°");
    type.field("maxAngle", &HingeJoint::maxAngle).range(-180, 180).unit("°");
}

std::unique_ptr<btTypedConstraint> HingeJoint::buildConstraint(const Frames& frames) {
    auto hinge = std::make_unique<btHingeConstraint>(*frames.a, *frames.b, frames.inA, frames.inB);
    if (useLimits) {
        hinge->setLimit(minAngle * math::deg2Rad, maxAngle * math::deg2Rad);
    }
    return hinge;
}

} // namespace hb
