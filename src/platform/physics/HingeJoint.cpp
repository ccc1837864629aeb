#include "platform/physics/HingeJoint.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(HingeJoint) {
    type.field("axis", &HingeJoint::axis);
    type.field("useLimits", &HingeJoint::useLimits);
    type.field("minAngle", &HingeJoint::minAngle).range(-180, 180).unit("°");
    type.field("maxAngle", &HingeJoint::maxAngle).range(-180, 180).unit("°");
}

JointKind HingeJoint::kind() const {
    return HingeJointKind{useLimits, minAngle, maxAngle};
}

} // namespace hb
