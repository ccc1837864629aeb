#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/FrameLighting.hpp"
#include "platform/render/internal/SceneShading.hpp"

namespace hb {

class Texture;

// The sky, drawn where nothing else has been (after the opaque surfaces, on the far plane): the
// gradient from the horizon to the zenith, the sun with its glow, clouds drifting with the time, and
// toward the horizon the same haze the fog gives distant ground, so that the land fades into the sky.
// Needs a current GL context.
class SkyPass {
public:
    // `clouds`: tiling cloud cover, red for the large shapes and green for the detail.
    explicit SkyPass(const Texture& clouds);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const RenderFrame& frame, const FrameLighting& lighting, float aspect, bool clouds);

private:
    const Texture& clouds_;
    ShaderProgram program_;
    SceneShading scene_;
    unsigned int vertexArray_ = 0; // empty: the one triangle comes from the vertex index
    int inverseViewProjection_, sunDisc_, sunCos_, cloudsOn_, hazeOn_;
};

} // namespace hb
