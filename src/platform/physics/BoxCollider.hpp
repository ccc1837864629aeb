#pragma once

#include "platform/physics/Collider.hpp"

namespace hb {

// A box of `size` (metres, before the object's scale) centred at `center` in local space.
class BoxCollider : public Collider {
    HB_BEHAVIOUR(BoxCollider, Collider)

public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return center; }
};

} // namespace hb
