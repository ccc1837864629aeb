#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace hb {

// Triangle mesh on the CPU. Front faces wind clockwise seen from outside, so that in our
// left-handed space cross(b - a, c - a) points out of the surface.
struct MeshData {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        glm::vec2 uv{0.0f};
        // rgb tints the material's colour (ambient occlusion baked into a model); a is how far the
        // vertex moves in the wind, for materials that sway (0 at a trunk's foot, 255 at a leaf's tip).
        glm::u8vec4 colour{255};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
};

} // namespace hb
