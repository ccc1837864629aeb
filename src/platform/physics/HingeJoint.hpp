#pragma once

#include "platform/physics/Joint.hpp"

namespace hb {

// Lets the bodies turn about `axis` (local space of this object) through the anchor, optionally
// between two angles (degrees, relative to the pose when it was made).
class HingeJoint : public Joint {
    HB_BEHAVIOUR(HingeJoint, Joint)

public:
    Vec3 axis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

protected:
    JointKind kind() const override;
    Vec3 frameAxis() const override { return axis; }
};

} // namespace hb
