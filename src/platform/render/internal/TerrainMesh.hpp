#pragma once

#include "platform/render/HeightField.hpp"
#include "platform/render/MeshData.hpp"

#include <string>

namespace hb {

// The mesh every terrain piece is a copy of, and what makes a height field unusable.
class TerrainMesh {
public:
    // What makes a field unusable (too few samples, heights missing or not finite, no cell size);
    // empty when it is fine.
    static std::string problem(const HeightField& field);
    // A flat grid of cells x cells squares, vertex (i, 0, j) at grid point (i, j), with a skirt
    // hanging from its rim: rim vertices again at (i, -1, j). The terrain shader puts each vertex on the
    // field (x, z: the piece's samples; y: their heights, minus the skirt depth under the rim), so
    // that a neighbour drawn at another level of detail leaves no gap. Clockwise seen from above; the
    // skirt faces outward.
    static MeshData grid(int cells);
};

} // namespace hb
