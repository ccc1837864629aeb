/*
 * Multiplies the absolute radius by the largest scale component: 0.5 at scale (1, 3, 2) gives 1.5,
 * floored at 0.001.
 */
#include "platform/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(SphereCollider) {}

ColliderShape SphereCollider::shape(Vec3 scale, bool /*onBody*/) const {
    float largest = std::max(scale.x, std::max(scale.y, scale.z));
    return SphereShape{std::max(1e-3f, std::abs(radius) * largest)};
}

} // namespace hb
