#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
    HB_BEHAVIOUR(SphereCollider, Collider)

public:
    Vec3 center{0.0f};
    float radius = 0.5f;

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
