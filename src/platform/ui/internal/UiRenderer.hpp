#pragma once

#include "platform/render/ShaderProgram.hpp"
#include "platform/render/Texture.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

namespace hb::ui {

class TextureSource;
class UiMesh;

// Draws UI meshes over what a framebuffer holds: alpha blended, no depth, clipped per batch.
// Uses only what OpenGL ES 3.0 also has. Needs a current GL context for its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(const UiMesh& mesh, glm::ivec2 framebufferSize, unsigned int framebuffer);

private:
    const Texture& textureFor(const TextureSource* source);

    ShaderProgram program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    Texture white_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Texture>> textures_;
};

} // namespace hb::ui
