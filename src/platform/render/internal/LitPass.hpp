#pragma once

#include "platform/render/internal/SurfacePass.hpp"

namespace hb {

// Draws meshes lit by the sun, the ambient light and the nearest lamps, with fog and sun shadows.
// Materials that sway (Material::kWind) move with the wind by their vertices' sway weights; vertex
// colours tint the material (baked ambient occlusion). Needs a current GL context.
class LitPass : public SurfacePass {
public:
    explicit LitPass(const Texture& white);

    void bindMaterial(const Material& material, const Texture* texture,
                      RenderQuality::AnisotropicFiltering filtering) override;

private:
    void beginView(const FrameLighting& lighting, const RenderQuality& quality) override;

    const Texture& white_;
    bool wind_ = true;
    struct Locations {
        int textureTransform, colour, emission, glossiness, wind;
    } at_;
};

} // namespace hb
