#pragma once

#include "platform/render/FogShading.hpp"
#include "platform/render/Frustum.hpp"
#include "platform/render/RenderFrame.hpp"
#include "platform/render/RenderQuality.hpp"
#include "platform/render/ShaderProgram.hpp"

namespace hb {

class Material;
class ShadowMap;
class Texture;

// Draws meshes lit by the sun, the ambient light and the nearest point and spot lights, with fog and
// optional sun shadows. Needs a current GL context.
class LitPass {
public:
    static constexpr int kMaxPointLights = 8;
    static constexpr int kMaxSpotLights = 4;

    explicit LitPass(const Texture& white);

    // Per-frame state; `shadow` is null when shadows are off.
    void begin(const RenderFrame& frame, const glm::mat4& viewProjection, const Frustum& view,
               const ShadowMap* shadow);
    // Makes the pass current again after another pass drew, keeping the frame's state.
    void use() const { program_.use(); }
    // `texture` is the material's resolved texture; null draws its plain colour.
    void bindMaterial(const Material& material, const Texture* texture,
                      RenderQuality::AnisotropicFiltering filtering);
    // Draws one item with the bound material; returns its triangle count.
    int draw(const DrawItem& item);

private:
    void applyLights(const RenderFrame& frame, const Frustum& view);

    const Texture& white_;
    ShaderProgram program_;
    FogShading fog_;
    struct Locations {
        int model, normalMatrix, viewProjection, textureTransform;
        int colour, emission, glossiness, additive, cameraPosition;
        int ambient, sunDirection, sunColour;
        int pointCount, pointPositionRange, pointColour;
        int spotCount, spotPositionRange, spotColour, spotDirectionCos, spotInnerCos;
        int shadowsOn, shadowMatrix, shadowOffsets;
    } at_;
};

} // namespace hb
