#pragma once

#include "platform/render/DrawItem.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/HeightField.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/TerrainPiece.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace hb {

class MeshCache;

// Draws a height field as the ground, in square pieces at levels of detail: near the camera every
// sample, farther away every second, fourth... sample. Every piece is a copy of one grid mesh placed
// by the shader from the field's heights, so that the pieces in view are one instanced draw and those
// out of view are left out. The grid starts at the object's origin, like the height-field collider's.
class TerrainRenderer : public ListedBehaviour<TerrainRenderer> {
    HB_BEHAVIOUR(TerrainRenderer, Behaviour)

public:
    static constexpr int kPieceCells = 16; // cells along a piece's side, at every level

    Material material;
    // A piece splits into four finer ones while the camera is nearer to it than this many times its width.
    float detailDistance = 2.0f;

    // A field that cannot be drawn is logged as an error naming the object, and draws nothing.
    void setHeights(std::shared_ptr<const HeightField> heights);
    const std::shared_ptr<const HeightField>& heights() const { return heights_; }

    // Adds the pieces a camera at `eye` (world space) sees, each at the detail its distance asks for.
    // The items point into this renderer until the next frame's pieces are added.
    void appendPieces(const glm::vec3& eye, MeshCache& meshes, std::vector<DrawItem>& items);

private:
    struct Square {
        int column, row, cells;
        float low, high; // heights
        int firstChild = -1;
    };

    void appendSquare(std::size_t index, const glm::vec3& eye, const glm::mat4& toWorld,
                      const Texture& heights, const Mesh& grid, std::vector<DrawItem>& items);
    void split(std::size_t index);
    Square makeSquare(int column, int row, int cells) const;

    std::shared_ptr<const HeightField> heights_;
    std::vector<Square> squares_;     // [0] covers the whole field; the children of one are four in a row
    std::deque<TerrainPiece> pieces_; // of this frame's items; a deque keeps them in place as it grows
    std::uint64_t piecesFrame_ = ~std::uint64_t{0};
};

} // namespace hb
