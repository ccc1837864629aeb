#include "platform/physics/CapsuleCollider.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(CapsuleCollider) {}

ColliderShape CapsuleCollider::shape(Vec3 scale, bool /*onBody*/) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Log::error("capsule collider on \"" + name() + "\": direction " + std::to_string(direction) +
                   " is not 0, 1 or 2; using 1 (Y)");
        axis = 1;
    }
    // The radius scales with the largest of the other two axes, the length with its own.
    float along = scale[axis];
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = std::max(1e-3f, std::abs(radius) * across);
    float straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
    return CapsuleShape{r, straight, axis};
}

} // namespace hb
