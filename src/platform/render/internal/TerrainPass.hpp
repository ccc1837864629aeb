#pragma once

#include "platform/render/internal/SurfacePass.hpp"

namespace hb {

// Draws the ground cheaply, as it covers much of every picture: the sun and sky light and the fog
// are worked out per vertex (the terrain is smooth at that scale), the shadow and the lamps per
// pixel. Each vertex of a piece's grid takes its height and its normal from the field's heights. The
// material's texture is the ground's colour map (rgb the colour as seen from above, alpha the kind of ground:
// 0 grass, 0.5 dirt, 1 rock), which picks the matching pattern of the tiling ground detail. Needs a current
// GL context.
class TerrainPass : public SurfacePass {
public:
    // `detail`: tiling brightness patterns of grass (red), dirt (green) and rock (blue); `plain`: the
    // colour map of a terrain without one.
    TerrainPass(const Texture& detail, const Texture& plain);

    void bindMaterial(const Material& material, const Texture* texture,
                      RenderQuality::AnisotropicFiltering filtering) override;
    // A batch of terrain pieces (see TerrainPiece); other batches draw nothing.
    int draw(const DrawList::Batch& batch, unsigned int instanceBuffer) const override;

private:
    const Texture& detail_;
    const Texture& plain_;
    int textureTransform_, colour_, cellSize_;
};

} // namespace hb
