/*
 * Measures how far a sphere gets through the static world before a hit, and gives the raised point
 * over a truck that such a sweep can start from.
 */
#include "platform/kit/CameraClearance.hpp"

#include "platform/physics/Physics.hpp"

#include <algorithm>

namespace hb {
namespace {

constexpr float pivotHeight = 1.5f; // m above the truck's origin

LayerMask obstacles() {
    LayerMask mask = allLayers;
    // A negative layer cannot be used as a shift count, so an unknown name leaves the mask full.
    if (const int layer = Physics::nameToLayer("Ignore Raycast"); layer >= 0) {
        mask &= ~(LayerMask{1} << layer);
    }
    return mask;
}

} // namespace

float clearReach(Vec3 from, Vec3 to, float radius) {
    const Vec3 along = to - from;
    const float full = glm::length(along);
    // Points this close give no usable direction, and the division below needs a length above
    // zero.
    if (full < 1e-4f) {
        return full;
    }
    RaycastHit hit;
    if (Physics::sphereCast(from, radius, along / full, hit, full, obstacles(), QueryTriggers::Ignore,
                            QueryBodies::StaticOnly)) {
        return std::min(hit.distance, full);
    }
    return full;
}

Vec3 cameraPivot(Vec3 truck) {
    return truck + math::up * pivotHeight;
}

} // namespace hb
