#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/RenderQuality.hpp"
#include "platform/render/RenderStats.hpp"

#include <memory>

namespace hb {

class Window;

// Forward renderer: draws a frame description into a window. Opaque items are batched by material,
// then the sky fills what is left, then see-through items far to near, then particles.
// Made after the window (it uses its GL context) and destroyed before it.
class Renderer {
public:
    // Throws std::runtime_error when the GPU cannot run the renderer's shaders.
    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setQuality(const RenderQuality& quality);
    const RenderQuality& quality() const;
    // Most multisampling samples the GPU offers (anti-aliasing requests above it are capped).
    int maxSamples() const;

    void render(const RenderFrame& frame);
    const RenderStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace hb
