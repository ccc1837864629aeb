#include "streaming/RoadStrip.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(RoadStrip) {}

namespace {
// Sideways at a point of the line: perpendicular to the mean direction of its two segments.
Vec3 sideways(const std::vector<Vec3>& points, std::size_t i) {
    const Vec3 before = points[i > 0 ? i - 1 : i];
    const Vec3 after = points[i + 1 < points.size() ? i + 1 : i];
    Vec3 along = after - before;
    along.y = 0.0f;
    along = math::normalizeSafe(along);
    return {along.z, 0.0f, -along.x}; // right of the direction of travel
}
} // namespace

void RoadStrip::awake() {
    if (points.size() < 2) {
        Log::error("RoadStrip on \"" + gameObject().name() + "\": needs at least two points");
        return;
    }
    auto mesh = std::make_shared<MeshData>();
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            travelled += glm::length(points[i] - points[i - 1]);
        }
        const Vec3 side = sideways(points, i) * (width * 0.5f);
        const float v = travelled / textureLength;
        mesh->vertices.push_back({points[i] - side, math::up, {0.0f, v}});
        mesh->vertices.push_back({points[i] + side, math::up, {1.0f, v}});
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t left = 2 * i;
        const std::uint32_t right = left + 1;
        const std::uint32_t nextLeft = left + 2;
        const std::uint32_t nextRight = left + 3;
        // Clockwise seen from above, the side the wheels run on.
        mesh->indices.insert(mesh->indices.end(), {left, nextLeft, right, right, nextLeft, nextRight});
    }
    if (auto* ground = getComponent<MeshCollider>()) {
        std::vector<Vec3> vertices;
        vertices.reserve(mesh->vertices.size());
        for (const auto& vertex : mesh->vertices) {
            vertices.push_back(vertex.position);
        }
        ground->setMesh(std::move(vertices), mesh->indices);
    }
    if (auto* renderer = getComponent<MeshRenderer>()) {
        renderer->setMesh(std::move(mesh));
    }
}

} // namespace hb
