#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A box of `size` (metres, before the object's scale) centred at `center` in local space.
class BoxCollider : public Collider {
    HB_BEHAVIOUR(BoxCollider, Collider)

public:
    HB_FIELD(Vec3, center, Vec3{0.0f}, Unit{"m"});
    HB_FIELD(Vec3, size, Vec3{1.0f}, Unit{"m"});

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
