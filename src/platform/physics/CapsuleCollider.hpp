#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A capsule along local X (direction 0), Y (1, default) or Z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
    HB_BEHAVIOUR(CapsuleCollider, Collider)

public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
