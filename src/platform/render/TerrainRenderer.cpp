/*
 * Cuts a height field into square pieces by way of a quadtree held in one vector. setHeights()
 * makes the root; appendPieces() walks down from it for each camera, splitting a square the first
 * time a camera comes near enough and adding a draw item wherever the walk stops. Squares stay
 * until the next setHeights(), whereas pieces last only until the first call in a later frame.
 */
#include "platform/render/TerrainRenderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/MeshCache.hpp"
#include "platform/render/internal/TerrainMesh.hpp"

#include <algorithm>

namespace hb {
namespace {

const std::shared_ptr<const MeshData>& gridMesh() {
    static const auto grid =
        std::make_shared<const MeshData>(TerrainMesh::grid(TerrainRenderer::kPieceCells));
    return grid;
}

} // namespace

HB_DEFINE_BEHAVIOUR(TerrainRenderer) {
    type.field("material", &TerrainRenderer::material);
    // At 0 no square splits, and the whole field is drawn as a single piece at its coarsest step.
    type.field("detailDistance", &TerrainRenderer::detailDistance).range(0, 100);
}

void TerrainRenderer::setHeights(std::shared_ptr<const HeightField> heights) {
    // Everything old goes first, so a null or rejected field leaves squares_ empty and
    // appendPieces() adds nothing. Items already handed out this frame point into pieces_ and must
    // not be used after this.
    squares_.clear();
    pieces_.clear();
    heights_.reset();
    if (!heights) {
        return;
    }
    if (const std::string problem = TerrainMesh::problem(*heights); !problem.empty()) {
        Log::error("TerrainRenderer on \"" + gameObject().name() + "\": " + problem);
        return;
    }
    heights_ = std::move(heights);
    // The root's side is a piece's side doubled until it covers the field, so that halving ends
    // exactly at kPieceCells. A field of 100 samples has 99 cells and gets a root of 128, which
    // reaches past its edge.
    int cells = kPieceCells;
    while (cells < std::max(heights_->columns, heights_->rows) - 1) {
        cells *= 2;
    }
    squares_.push_back(makeSquare(0, 0, cells));
}

// Finds the lowest and highest sample by reading all of the square's samples, including the far
// edge it shares with its neighbour. Samples beyond the field are skipped.
TerrainRenderer::Square TerrainRenderer::makeSquare(int column, int row, int cells) const {
    const HeightField& field = *heights_;
    Square square{column, row, cells, 0.0f, 0.0f};
    square.low = square.high = field.at(std::min(column, field.columns - 1), std::min(row, field.rows - 1));
    for (int r = row; r <= std::min(row + cells, field.rows - 1); ++r) {
        for (int c = column; c <= std::min(column + cells, field.columns - 1); ++c) {
            square.low = std::min(square.low, field.at(c, r));
            square.high = std::max(square.high, field.at(c, r));
        }
    }
    return square;
}

void TerrainRenderer::split(std::size_t index) {
    // A copy, because the push_back calls below may move the vector's contents.
    const Square parent = squares_[index];
    const int half = parent.cells / 2;
    squares_[index].firstChild = static_cast<int>(squares_.size());
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarters outside the field are kept empty, so that the children stay four in a row.
        const int column = parent.column + (quarter & 1) * half;
        // Bit 0 of the quarter picks the column half, bit 1 the row half: in a root of 128,
        // quarter 2 starts at column 0, row 64.
        const int row = parent.row + (quarter >> 1) * half;
        // The last sample of a row or column has no cell after it, so a square starting there
        // would be empty.
        const bool inside = column < heights_->columns - 1 && row < heights_->rows - 1;
        squares_.push_back(inside ? makeSquare(column, row, half) : Square{column, row, 0, 0.0f, 0.0f});
    }
}

void TerrainRenderer::appendPieces(const glm::vec3& eye, MeshCache& meshes, std::vector<DrawItem>& items) {
    if (squares_.empty()) {
        return;
    }
    // Cleared once a frame and not per call, since items added for an earlier camera still point
    // to their pieces.
    if (piecesFrame_ != Time::frameCount()) {
        piecesFrame_ = Time::frameCount();
        pieces_.clear();
    }
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // In the object's own space the squares are axis-aligned boxes, which keeps the distance test
    // simple.
    const glm::vec3 localEye(glm::inverse(toWorld) * glm::vec4(eye, 1.0f));
    appendSquare(0, localEye, toWorld, meshes.heights(heights_), meshes.upload(gridMesh()), items);
}

void TerrainRenderer::appendSquare(std::size_t index, const glm::vec3& eye, const glm::mat4& toWorld,
                                   const Texture& heights, const Mesh& grid, std::vector<DrawItem>& items) {
    const Square square = squares_[index];
    if (square.cells == 0) {
        return;
    }
    const float cellSize = heights_->cellSize;
    const glm::vec3 low(static_cast<float>(square.column) * cellSize, square.low,
                        static_cast<float>(square.row) * cellSize);
    const glm::vec3 high(low.x + static_cast<float>(square.cells) * cellSize, square.high,
                         low.z + static_cast<float>(square.cells) * cellSize);
    // Clamping the eye into the box gives the box's nearest point; the distance is 0 when the eye
    // is inside.
    const float distance = glm::distance(eye, glm::clamp(eye, low, high));
    // With a detailDistance of 2 and cells of 1 m, a square of 64 cells splits when the eye is
    // nearer than 128 m.
    if (square.cells > kPieceCells &&
        distance < detailDistance * static_cast<float>(square.cells) * cellSize) {
        if (square.firstChild < 0) {
            split(index);
        }
        // Read from the vector again, as the local copy was taken before split() set firstChild.
        const auto first = static_cast<std::size_t>(squares_[index].firstChild);
        for (std::size_t child = first; child < first + 4; ++child) {
            appendSquare(child, eye, toWorld, heights, grid, items);
        }
        return;
    }
    // A square of 64 cells drawn with 16 takes every fourth sample.
    const int step = square.cells / kPieceCells;
    // The skirt reaches below what a coarser neighbour leaves out, and then some.
    const float skirt = 1.0f + static_cast<float>(step) * cellSize;
    const glm::vec3 centre = 0.5f * (low + high);
    TerrainPiece& piece = pieces_.emplace_back();
    piece.data = glm::vec4(static_cast<float>(square.column), static_cast<float>(square.row),
                           static_cast<float>(step), skirt);
    // The radius is half the box's diagonal, plus the skirt that hangs below it.
    piece.bounds = {glm::vec3(toWorld * glm::vec4(centre, 1.0f)), glm::distance(centre, high) + skirt};
    piece.heights = &heights;
    piece.cellSize = cellSize;
    items.push_back({&grid, &material, toWorld, false, &piece});
}

} // namespace hb
