#include "platform/physics/MeshCollider.hpp"

#include "platform/core/Log.hpp"

#include <btBulletCollisionCommon.h>

namespace hb {

HB_DEFINE_BEHAVIOUR(MeshCollider) {
    type.field("convex", &MeshCollider::convex);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    bool valid = indices.size() % 3 == 0;
    for (std::uint32_t i : indices) {
        valid = valid && i < vertices.size();
    }
    if (!valid) {
        Log::error("mesh collider on \"" + name() + "\": " + std::to_string(indices.size()) +
                   " indices into " + std::to_string(vertices.size()) +
                   " vertices do not make whole triangles; the collider stays empty");
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    markShapeChanged();
}

Collider::ShapeKey MeshCollider::shapeKey() const {
    return {convex ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> MeshCollider::buildShape(Vec3 scale, bool onBody) {
    if (indices_.empty()) {
        return nullptr;
    }
    if (convex || onBody) {
        if (!convex) {
            Log::warning("mesh collider on \"" + name() +
                         "\" moves with a body; it collides as its convex hull");
        }
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 v : vertices_) {
            hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
        }
        hull->recalcLocalAabb();
        return hull;
    }
    // The triangle shape reads these arrays for as long as it lives.
    scaledVertices_.clear();
    for (Vec3 v : vertices_) {
        scaledVertices_.insert(scaledVertices_.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
    }
    triangleIndices_.assign(indices_.begin(), indices_.end());
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(triangleIndices_.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangleIndices_.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices_.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(mesh, PHY_INTEGER);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    triangles_ = std::move(triangles); // after the old shape that used it is gone
    return shape;
}

} // namespace hb
