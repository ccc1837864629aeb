/*
 * Decides whether a height field can be drawn, and builds the flat grid that the terrain vertex
 * shader lifts onto the heights. The two functions share no state: the check reads only the field,
 * and the grid depends only on the number of cells.
 */
#include "platform/render/internal/TerrainMesh.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

std::string TerrainMesh::problem(const HeightField& field) {
    if (field.columns < 2 || field.rows < 2) {
        return "a height field needs at least 2 x 2 samples, got " + std::to_string(field.columns) + " x " +
               std::to_string(field.rows);
    }
    // Written as a negated comparison so that NaN is refused too; a test for <= 0 would let it
    // through.
    if (!(field.cellSize > 0.0f)) {
        return "a height field's cell size must be positive";
    }
    // Widened before multiplying, so that large counts do not overflow int. Negative counts, which
    // would turn huge here, have already been refused above.
    const std::size_t expected =
        static_cast<std::size_t>(field.columns) * static_cast<std::size_t>(field.rows);
    if (field.heights.size() != expected) {
        return "the height field has " + std::to_string(field.heights.size()) + " heights for " +
               std::to_string(field.columns) + " x " + std::to_string(field.rows) + " samples";
    }
    if (!std::all_of(field.heights.begin(), field.heights.end(), [](float h) { return std::isfinite(h); })) {
        return "the height field has a height that is not a finite number";
    }
    return {};
}

MeshData TerrainMesh::grid(int cells) {
    MeshData mesh;
    // A row of n cells has n + 1 vertices; a count of zero or less still gives one cell.
    const int side = std::max(cells, 1) + 1;
    const auto index = [&](int i, int j) { return static_cast<std::uint32_t>(j * side + i); };
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            MeshData::Vertex vertex;
            vertex.position = {static_cast<float>(i), 0.0f, static_cast<float>(j)};
            mesh.vertices.push_back(vertex);
        }
    }
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
    };
    for (int j = 0; j + 1 < side; ++j) {
        for (int i = 0; i + 1 < side; ++i) {
            quad(index(i, j), index(i, j + 1), index(i + 1, j), index(i + 1, j + 1));
        }
    }
    // The rim walked once around, counter-clockwise seen from above, each rim vertex with one below it.
    std::vector<std::uint32_t> rim;
    for (int i = 0; i < side; ++i) {
        rim.push_back(index(i, 0));
    }
    for (int j = 1; j < side; ++j) {
        rim.push_back(index(side - 1, j));
    }
    for (int i = side - 2; i >= 0; --i) {
        rim.push_back(index(i, side - 1));
    }
    // Runs down to j = 0, so the first corner is listed twice and the loop closes: one cell gives
    // 0, 1, 3, 2, 0, five entries for four sides.
    for (int j = side - 2; j >= 0; --j) {
        rim.push_back(index(0, j));
    }
    // Taken before the copies are appended, so the vertex below rim[i] is at hangingFrom + i.
    const auto hangingFrom = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t top : rim) {
        MeshData::Vertex below = mesh.vertices[top];
        below.position.y = -1.0f;
        mesh.vertices.push_back(below);
    }
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const auto hanging = hangingFrom + static_cast<std::uint32_t>(i);
        quad(rim[i + 1], hanging + 1, rim[i], hanging);
    }
    return mesh;
}

} // namespace hb
