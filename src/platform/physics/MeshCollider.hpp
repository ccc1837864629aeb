#pragma once

#include "platform/physics/Collider.hpp"

#include <cstdint>
#include <vector>

namespace hb {

// A triangle mesh in local space. A non-convex mesh is static only: on a body it is replaced by its
// convex hull (with a warning). `convex` uses the hull of the vertices everywhere.
//
//   auto& road = object.addComponent<MeshCollider>();
//   road.setMesh(vertices, indices); // three indices per triangle
class MeshCollider : public Collider {
    HB_BEHAVIOUR(MeshCollider, Collider)

public:
    HB_FIELD(bool, convex, false);

    // Indices outside the vertices, or a count that is not a multiple of 3, are logged as an error
    // and leave the collider empty.
    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override { return Vec3(0.0f); }

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace hb
