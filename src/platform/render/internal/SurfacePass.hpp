#pragma once

#include "platform/render/Material.hpp"
#include "platform/render/RenderQuality.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/DrawList.hpp"
#include "platform/render/internal/FrameLighting.hpp"
#include "platform/render/internal/SceneShading.hpp"

#include <string_view>

namespace hb {

class Texture;

// A shader that draws batches of meshes, one for each kind of surface (Material::Shader). Texture
// unit 0 holds the material's texture, 1 the sun's shadow map, 2 and up what the pass adds.
class SurfacePass {
public:
    virtual ~SurfacePass() = default;
    SurfacePass(const SurfacePass&) = delete;
    SurfacePass& operator=(const SurfacePass&) = delete;

    // Per-view state, with the pass in use afterwards.
    void begin(const glm::mat4& viewProjection, const FrameLighting& lighting, const RenderQuality& quality);
    void use() const { program_.use(); }
    // `texture` is the material's resolved texture; null: the pass's stand-in.
    virtual void bindMaterial(const Material& material, const Texture* texture,
                              RenderQuality::AnisotropicFiltering filtering) = 0;
    // How the bound material's surface blends into the picture (the blend unit's own state is the
    // same for every see-through surface: colour plus what is behind times one minus alpha).
    void setBlend(Material::Blend blend) const;
    // Draws a batch with the bound material; returns its triangle count.
    virtual int draw(const DrawList::Batch& batch, unsigned int instanceBuffer) const;

protected:
    static constexpr int kMaterialUnit = 0;
    static constexpr int kShadowUnit = 1;
    static constexpr int kFirstPassUnit = 2;

    SurfacePass(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    int location(const char* uniform) const { return program_.location(uniform); }
    // After the shared state of begin().
    virtual void beginView(const FrameLighting&, const RenderQuality&) {}

private:
    ShaderProgram program_;
    SceneShading scene_;
    int viewProjection_;
    int blend_;
};

} // namespace hb
