#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/RenderQuality.hpp"
#include "platform/render/RenderStats.hpp"

#include <memory>
#include <span>

namespace hb {

class Window;

// Forward renderer: draws a frame description into a window. The sun's shadow map first; then the
// opaque surfaces nearest first, the copies of one mesh with one material in one draw; the sky fills
// what is left; then see-through surfaces far to near, then particles. The 3D picture is drawn at the
// quality's render scale and brought to the window's size (smoothing edges when asked). Leaves the
// window's framebuffer bound, so later passes (the user interface) draw over the picture at full
// resolution. Made after the window (it uses its GL context) and destroyed before it.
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
    // Several views of one frame into the same picture, in order (each into its camera's viewport).
    void render(std::span<const RenderFrame> views);
    const RenderStats& stats() const;
    // Waits until the GPU has finished everything sent to it, so a measured frame includes its drawing.
    void finish() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace hb
