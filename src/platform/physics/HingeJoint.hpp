#pragma once

#include "platform/physics/Joint.hpp"

namespace hb {

// Lets the bodies turn about `axis` (local space of this object) through the anchor, optionally
// between two angles (degrees, relative to the pose when it was made).
class HingeJoint : public Joint {
    HB_BEHAVIOUR(HingeJoint, Joint)

public:
    HB_FIELD(Vec3, axis, (Vec3{1.0f, 0.0f, 0.0f}));
    HB_FIELD(bool, useLimits, false);
    HB_FIELD(float, minAngle, 0.0f, Range{-180, 180}, Unit{"°"});
    HB_FIELD(float, maxAngle, 0.0f, Range{-180, 180}, Unit{"°"});

protected:
    JointKind kind() const override;
    Vec3 frameAxis() const override { return axis; }
};

} // namespace hb
