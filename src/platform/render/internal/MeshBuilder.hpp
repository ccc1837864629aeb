#pragma once

#include "platform/render/MeshData.hpp"

namespace hb {

// Primitive shapes with normals and UVs, centred on the origin.
// Bad dimensions are logged as errors and give an empty mesh.
class MeshBuilder {
public:
    static MeshData box(const glm::vec3& size);
    // Horizontal plane facing +Y, split into subdivisions x subdivisions quads.
    static MeshData plane(const glm::vec2& size, int subdivisions = 1);
    static MeshData sphere(float radius, int segments = 24, int rings = 16);
    // Axis along Y, closed at both ends.
    static MeshData cylinder(float radius, float height, int segments = 24);
    // Axis along Y, base at -height / 2, tip at +height / 2.
    static MeshData cone(float radius, float height, int segments = 24);
};

} // namespace hb
