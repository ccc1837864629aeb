#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A capsule along local X (direction 0), Y (1, default) or Z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
    HB_BEHAVIOUR(CapsuleCollider, Collider)

public:
    HB_FIELD(Vec3, center, Vec3{0.0f}, Unit{"m"});
    HB_FIELD(float, radius, 0.5f, Range{0, 1e4}, Unit{"m"});
    HB_FIELD(float, height, 2.0f, Range{0, 1e4}, Unit{"m"});
    HB_FIELD(int, direction, 1, Range{0, 2});

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
