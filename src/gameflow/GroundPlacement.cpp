#include "gameflow/GroundPlacement.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

std::optional<float> GroundPlacement::groundForPose(Vec3 at, float above) {
    // Far enough for any pose in the world; the terrain is one sheet, so the first terrain hit coming
    // down from the sky is its top.
    constexpr float reach = 2000.0f;
    const int terrain = Physics::nameToLayer("Terrain");
    RaycastHit top;
    if (terrain >= 0 &&
        Physics::raycast(at + math::up * reach, -math::up, top, reach, LayerMask{1} << terrain) &&
        top.point.y > at.y) {
        at.y = top.point.y;
    }
    return groundHeight(at, above, reach);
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

GroundPlacement::Footprint GroundPlacement::footprintOf(const GameObject& vehicle) {
    const Transform& root = vehicle.transform();
    Footprint footprint{Vec2(std::numeric_limits<float>::infinity()),
                        Vec2(-std::numeric_limits<float>::infinity())};
    std::vector<BoxCollider*> boxes;
    vehicle.getComponentsInChildren<BoxCollider>(boxes);
    for (const BoxCollider* box : boxes) {
        if (box->isTrigger) {
            continue;
        }
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                            (corner & 4) ? 0.5f : -0.5f);
            const Vec3 local =
                root.inverseTransformPoint(box->transform().transformPoint(box->center + box->size * sign));
            footprint.min = glm::min(footprint.min, Vec2(local.x, local.z));
            footprint.max = glm::max(footprint.max, Vec2(local.x, local.z));
        }
    }
    if (boxes.empty() || footprint.min.x > footprint.max.x) {
        return {Vec2(-1.0f), Vec2(1.0f)};
    }
    return footprint;
}

namespace {

constexpr float margin = 0.5f;       // m kept free around the footprint
constexpr float probeRadius = 0.4f;  // m; probes this close together leave no gap a post fits through
constexpr float probeSpacing = 0.7f; // m
constexpr float headroom = 60.0f;    // m over the ground where the probes start: over the roofs
constexpr float ringStep = 2.0f;     // m between the rings of places tried

bool isGround(const GameObject& object) {
    const int layer = object.layer();
    return layer == Physics::nameToLayer("Terrain") || layer == Physics::nameToLayer("Asphalt");
}

// Looked for from a little over `at`, not up onto a bridge above it; `slack` more for a place out on
// a slope.
std::optional<float> terrainOrRoadHeight(Vec3 at, float slack) {
    RaycastHit hit;
    const LayerMask ground =
        (LayerMask{1} << Physics::nameToLayer("Terrain")) | (LayerMask{1} << Physics::nameToLayer("Asphalt"));
    const float above = 5.0f + slack;
    if (!Physics::raycast(at + math::up * above, -math::up, hit, above + 100.0f, ground)) {
        return std::nullopt;
    }
    return hit.point.y;
}

// The ground's height at `middle` when every probe over the footprint comes down on terrain or road.
std::optional<float> openGroundAt(Vec3 middle, float slack, Quat heading,
                                  const GroundPlacement::Footprint& footprint,
                                  std::span<const Rigidbody* const> own) {
    const std::optional<float> ground = terrainOrRoadHeight(middle, slack);
    if (!ground) {
        return std::nullopt;
    }
    // The vehicle itself and the cargo aboard it are not in its way.
    const LayerMask notThePlayer =
        ~((LayerMask{1} << Physics::nameToLayer("Player")) | (LayerMask{1} << Physics::nameToLayer("Item")));
    const Vec2 from = footprint.min - Vec2(margin);
    const Vec2 to = footprint.max + Vec2(margin);
    for (float z = from.y; z <= to.y + 1e-3f; z += probeSpacing) {
        for (float x = from.x; x <= to.x + 1e-3f; x += probeSpacing) {
            const Vec3 probe = middle + heading * Vec3(x, 0.0f, z);
            RaycastHit hit;
            if (!Physics::sphereCast(Vec3(probe.x, *ground + headroom, probe.z), probeRadius, -math::up, hit,
                                     2.0f * headroom, notThePlayer)) {
                continue;
            }
            const GameObject* object = hit.gameObject();
            const Rigidbody* body = hit.rigidbody();
            const bool ours = body != nullptr && std::find(own.begin(), own.end(), body) != own.end();
            if (object != nullptr && !isGround(*object) && !ours) {
                return std::nullopt;
            }
        }
    }
    return ground;
}

} // namespace

std::optional<Vec3> GroundPlacement::clearSpot(Vec3 near, Quat heading, const Footprint& footprint,
                                               float searchRadius, std::span<const Rigidbody* const> own) {
    const Quat level = upright(heading);
    for (float radius = 0.0f; radius <= searchRadius; radius += ringStep) {
        const int places =
            radius == 0.0f ? 1 : static_cast<int>(std::ceil(2.0f * math::pi * radius / ringStep));
        for (int i = 0; i < places; ++i) {
            const float angle = 2.0f * math::pi * static_cast<float>(i) / static_cast<float>(places);
            const Vec3 at = near + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
            if (const std::optional<float> ground = openGroundAt(at, radius, level, footprint, own)) {
                return Vec3(at.x, *ground, at.z);
            }
        }
    }
    return std::nullopt;
}

} // namespace hb
