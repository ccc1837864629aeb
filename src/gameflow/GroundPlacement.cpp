#include "gameflow/GroundPlacement.hpp"

#include "platform/physics/Physics.hpp"

namespace hb {

namespace {

LayerMask layerBit(const char* name) {
    const int layer = Physics::nameToLayer(name);
    return layer >= 0 ? LayerMask{1} << layer : LayerMask{0};
}

} // namespace

LayerMask GroundPlacement::groundLayers() {
    return ~(layerBit("Player") | layerBit("Truck") | layerBit("Item") | layerBit("FalledItem"));
}

std::optional<float> GroundPlacement::groundHeight(Vec3 at, float above, float below) {
    RaycastHit hit;
    if (!Physics::raycast(at + math::up * above, -math::up, hit, above + below, groundLayers())) {
        return std::nullopt;
    }
    return hit.point.y;
}

Quat GroundPlacement::upright(Quat rotation) {
    const Vec3 forward = rotation * math::forward;
    const Vec3 level{forward.x, 0.0f, forward.z};
    if (glm::dot(level, level) < 1e-6f) {
        // Nose straight up or down: the heading is where the roof points.
        const Vec3 roof = rotation * math::up;
        return math::lookRotation(glm::normalize(Vec3(roof.x, 0.0f, roof.z) + Vec3(0, 0, 1e-3f)), math::up);
    }
    return math::lookRotation(glm::normalize(level), math::up);
}

} // namespace hb
