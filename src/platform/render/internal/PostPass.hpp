#pragma once

#include "platform/render/ShaderProgram.hpp"

#include <glm/glm.hpp>

namespace hb {

class TextureTarget;

// Brings the 3D picture, drawn at the render scale, to the window's full size, smoothing its jagged
// edges on the way when asked (a fast approximate anti-aliasing on the picture's brightness).
// Needs a current GL context.
class PostPass {
public:
    PostPass();
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    // Draws `picture` over the whole of the bound framebuffer, `size` pixels.
    void draw(const TextureTarget& picture, glm::ivec2 size, bool smoothEdges);

private:
    ShaderProgram program_;
    unsigned int vertexArray_ = 0; // empty: the one triangle comes from the vertex index
    int texelAt_, smoothAt_;
};

} // namespace hb
