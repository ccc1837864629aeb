#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/RenderQuality.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/FrameLighting.hpp"
#include "platform/render/internal/SceneShading.hpp"

#include <vector>

namespace hb {

class Texture;

// Draws particle batches as camera-facing quads, one instanced draw per batch, after everything else.
// Lit particles (smoke, dust) are lit as small round puffs: brighter on the side facing the sun and
// where lamps reach them, in the scene's fog. Needs a current GL context.
class ParticlePass {
public:
    explicit ParticlePass(const Texture& defaultSprite);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // Returns the number of draw calls.
    int draw(const RenderFrame& frame, const FrameLighting& lighting, const glm::mat4& viewProjection,
             RenderQuality::AnisotropicFiltering filtering);

private:
    const Texture& defaultSprite_;
    ShaderProgram program_;
    SceneShading scene_;
    unsigned int vertexArray_ = 0;
    unsigned int cornerBuffer_ = 0;
    unsigned int instanceBuffer_ = 0;
    std::vector<Particle> sorted_; // reused between frames
    int viewProjection_, cameraRight_, cameraUp_, lit_, additive_;
};

} // namespace hb
