#pragma once

#include "platform/render/ShaderProgram.hpp"
#include "platform/ui/UiAtlas.hpp"
#include "platform/ui/UiMesh.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace hb::ui {

// Draws UI meshes over what a framebuffer holds: alpha blended, no depth, clipped per batch. The
// pictures share atlas pages, so that neighbouring batches of different pictures draw as one.
// Uses only what OpenGL ES 3.0 also has. Needs a current GL context for its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Returns the number of draw calls.
    int draw(const UiMesh& mesh, glm::ivec2 framebufferSize, unsigned int framebuffer);

private:
    struct Run {
        const Texture* texture;
        const std::optional<Rect>* clip;
        std::size_t first;
        std::size_t count;
    };

    ShaderProgram program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    UiAtlas atlas_;
    std::vector<UiMesh::Vertex> vertices_; // the mesh's, in atlas coordinates; kept between frames
    std::vector<Run> runs_;
};

} // namespace hb::ui
