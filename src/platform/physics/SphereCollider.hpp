#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
    HB_BEHAVIOUR(SphereCollider, Collider)

public:
    HB_FIELD(Vec3, center, Vec3{0.0f}, Unit{"m"});
    HB_FIELD(float, radius, 0.5f, Range{0, 1e4}, Unit{"m"});

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
