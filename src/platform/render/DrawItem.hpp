#pragma once

#include <glm/glm.hpp>

namespace hb {

class Material;
class Mesh;
struct TerrainPiece;

// One mesh to draw this frame. The pointers need to stay valid only until the frame is rendered;
// an item without a mesh or material is skipped.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f}; // the mesh's space to world space
    bool castsShadows = true;
    const TerrainPiece* piece = nullptr; // a piece of terrain: its bounds and its place in the field
};

} // namespace hb
