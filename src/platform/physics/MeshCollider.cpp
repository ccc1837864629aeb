/*
 * Checks and stores a triangle mesh, then offers it as static triangles or as a convex hull.
 */
#include "platform/physics/MeshCollider.hpp"

#include "platform/core/Log.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MeshCollider) {}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    bool valid = indices.size() % 3 == 0;
    for (std::uint32_t i : indices) {
        valid = valid && i < vertices.size();
    }
    if (!valid) {
        Log::error("mesh collider on \"" + name() + "\": " + std::to_string(indices.size()) +
                   " indices into " + std::to_string(vertices.size()) +
                   " vertices do not make whole triangles; the collider stays empty");
        // Both arrays are emptied together, so shape() never pairs indices with vertices they were
        // not checked against.
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    markShapeChanged();
}

ColliderShape MeshCollider::shape(Vec3 scale, bool onBody) const {
    // Vertices without indices give no shape, even with convex set, where the hull itself would
    // read only the points.
    if (indices_.empty()) {
        return NoShape{};
    }
    if (convex || onBody) {
        if (!convex) {
            Log::warning("mesh collider on \"" + name() +
                         "\" moves with a body; it collides as its convex hull");
        }
        return ConvexHullShape{vertices_, scale};
    }
    return TriangleMeshShape{vertices_, indices_, scale};
}

} // namespace hb
