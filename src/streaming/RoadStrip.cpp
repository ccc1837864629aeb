#include "streaming/RoadStrip.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(RoadStrip) {}

namespace {

constexpr float kSamePoint = 0.01f; // m

// Sideways at a point of the line: perpendicular to the mean direction of its two segments (across
// the seam, for a loop).
Vec3 sideways(const std::vector<Vec3>& points, std::size_t i, bool loop) {
    const std::size_t last = points.size() - 1;
    Vec3 before = points[i > 0 ? i - 1 : (loop ? last - 1 : i)];
    Vec3 after = points[i < last ? i + 1 : (loop ? 1 : i)];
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
    const bool loop = points.size() > 3 && glm::distance(points.front(), points.back()) < kSamePoint;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::length(points[i] - points[i - 1]);
    }
    // A loop repeats its texture a whole number of times, so that it meets itself where it closes.
    const float repeat = loop ? total / std::max(1.0f, std::round(total / textureLength)) : textureLength;

    // Across: outer left, left edge, right edge, outer right (the outer ones only with shoulders).
    const bool shoulders = shoulderWidth > 0.0f;
    const float full = width + 2.0f * shoulderWidth;
    std::vector<std::pair<float, float>> across; // (offset to the right, height) and u follow
    if (shoulders) {
        across.push_back({-0.5f * full, -shoulderDrop});
    }
    across.push_back({-0.5f * width, 0.0f});
    across.push_back({0.5f * width, 0.0f});
    if (shoulders) {
        across.push_back({0.5f * full, -shoulderDrop});
    }
    const auto columns = static_cast<std::uint32_t>(across.size());

    auto mesh = std::make_shared<MeshData>();
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            travelled += glm::length(points[i] - points[i - 1]);
        }
        const Vec3 side = sideways(points, i, loop);
        const float v = travelled / repeat;
        for (const auto& [offset, height] : across) {
            const float u = (offset + 0.5f * full) / full;
            mesh->vertices.push_back(
                {points[i] + side * offset + Vec3(0.0f, height, 0.0f), math::up, {u, v}});
        }
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t left = columns * i + column;
            const std::uint32_t right = left + 1;
            const std::uint32_t nextLeft = left + columns;
            const std::uint32_t nextRight = nextLeft + 1;
            // Clockwise seen from above, the side the wheels run on.
            mesh->indices.insert(mesh->indices.end(), {left, nextLeft, right, right, nextLeft, nextRight});
        }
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
