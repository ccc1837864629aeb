#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Rect.hpp"

#include <array>
#include <optional>
#include <vector>

namespace hb::ui {

class TextureSource;
class UiResources;

// Triangles in screen pixels (bottom-left origin) that graphics add while a canvas is drawn, in
// batches of one texture and one clip rectangle, in drawing order.
class UiMesh {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Batch {
        const TextureSource* texture; // null: plain white
        std::optional<Rect> clip;     // screen pixels
        std::size_t first;            // vertex index
        std::size_t count;
    };

    explicit UiMesh(UiResources& resources)
        : resources_(resources) {}

    UiResources& resources() const { return resources_; }

    // Everything added from now on is cut to this rectangle (none: not cut).
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    // Corners bottom-left, top-left, top-right, bottom-right, with their texture coordinates.
    void addQuad(const TextureSource* texture, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color color);
    void addTriangle(const TextureSource* texture, const std::array<Vec2, 3>& corners,
                     const std::array<Vec2, 3>& uvs, Color color);
    void clear();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void batchFor(const TextureSource* texture, std::size_t vertexCount);

    UiResources& resources_;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace hb::ui
