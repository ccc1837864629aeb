#pragma once

#include "platform/render/internal/SurfacePass.hpp"

namespace hb {

// Draws water: a surface rippled by a moving normal map that reflects the sky and the sun, shows its
// own colour where it is deep and turns clear and foamy toward the shore. The material's texture holds
// the depth (red: 0 at the shore, 1 where it is deep); its colour is the colour of deep water, its
// alpha how much of the bed deep water hides. Needs a current GL context.
class WaterPass : public SurfacePass {
public:
    // `ripples`: a tiling normal map (red, green: the slope along x and z; blue: foam pattern);
    // `deep`: white, the depth where a material has no depth map.
    WaterPass(const Texture& ripples, const Texture& deep);

    void bindMaterial(const Material& material, const Texture* texture,
                      RenderQuality::AnisotropicFiltering filtering) override;

private:
    void beginView(const FrameLighting& lighting, const RenderQuality& quality) override;

    const Texture& ripples_;
    const Texture& deep_;
    int textureTransform_, colour_, waves_;
    bool wavesOn_ = true;
};

} // namespace hb
