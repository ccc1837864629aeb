/*
 * Collects coloured triangles in one vertex list and notes which runs of it share a texture and a
 * clip. Both add methods call batchFor before pushing vertices, because a new batch starts at the
 * current end of the list.
 */
#include "platform/ui/UiMesh.hpp"

namespace hb::ui {
namespace {
Vec4 toVec4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
} // namespace

void UiMesh::batchFor(const TextureSource* texture, std::size_t vertexCount) {
    // Only the last batch can grow: textures A, B, A make three batches, since joining the two A
    // runs would change the drawing order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({texture, clip_, vertices_.size(), 0});
    }
    batches_.back().count += vertexCount;
}

void UiMesh::addQuad(const TextureSource* texture, const std::array<Vec2, 4>& corners,
                     const std::array<Vec2, 4>& uvs, Color color) {
    batchFor(texture, 6);
    const Vec4 c = toVec4(color);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({corners[static_cast<std::size_t>(i)], uvs[static_cast<std::size_t>(i)], c});
    }
}

void UiMesh::addTriangle(const TextureSource* texture, const std::array<Vec2, 3>& corners,
                         const std::array<Vec2, 3>& uvs, Color color) {
    batchFor(texture, 3);
    const Vec4 c = toVec4(color);
    for (std::size_t i = 0; i < 3; ++i) {
        vertices_.push_back({corners[i], uvs[i], c});
    }
}

void UiMesh::clear() {
    vertices_.clear();
    batches_.clear();
    clip_.reset();
}

} // namespace hb::ui
