#pragma once

#include "platform/render/Mesh.hpp"

namespace hb {

class Texture;

// What a drawn piece of terrain adds to its draw item. Every piece is a copy of one grid mesh whose
// heights the shader reads from the field's height texture, so its bounds and its place in the field
// are its own.
struct TerrainPiece {
    glm::vec4 data{0.0f};  // the piece's first sample (column, row), its sampling step, its skirt depth (m)
    Mesh::Sphere bounds{}; // world space
    const Texture* heights = nullptr;
    float cellSize = 1.0f; // m between samples
};

} // namespace hb
