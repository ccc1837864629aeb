#include "platform/render/internal/SurfacePass.hpp"

#include "platform/render/Mesh.hpp"
#include "platform/render/internal/ShaderLayout.hpp"
#include "platform/render/internal/WindSway.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

// See-through surfaces of both kinds blend in one state of the blend unit (colour plus what is behind
// times one minus alpha): a software rasteriser builds a shader variant for each blend state. So the
// shader gives its colour times alpha, and an additive surface an alpha of 0.
constexpr const char* kBlended = R"(
uniform int uBlend; // 0 opaque, 1 alpha, 2 additive
vec4 blended(vec3 colour, float alpha) {
    if (uBlend == 0) {
        return vec4(colour, alpha);
    }
    return vec4(colour * alpha, uBlend == 1 ? alpha : 0.0);
}
)";

// Vertex shaders get the mesh inputs, the wind and the scene's light; fragment shaders the scene's
// light, the shadow lookup and the blending.
std::string vertexSource(std::string_view body) {
    return std::string(ShaderLayout::kVertexInputs) + SceneShading::glsl() + WindSway::glsl() +
           "uniform mat4 uViewProjection;\n" + std::string(body);
}

std::string fragmentSource(std::string_view body) {
    return SceneShading::glsl() + SceneShading::shadowGlsl() + kBlended + std::string(body);
}

} // namespace

SurfacePass::SurfacePass(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody)
    : program_(name, vertexSource(vertexBody), fragmentSource(fragmentBody))
    , scene_(program_)
    , viewProjection_(program_.location("uViewProjection"))
    , blend_(program_.location("uBlend")) {
    program_.use();
    glUniform1i(program_.location("uMainTexture"), kMaterialUnit);
}

void SurfacePass::begin(const glm::mat4& viewProjection, const FrameLighting& lighting,
                        const RenderQuality& quality) {
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    scene_.apply(lighting, kShadowUnit);
    beginView(lighting, quality);
}

void SurfacePass::setBlend(Material::Blend blend) const {
    glUniform1i(blend_, static_cast<int>(blend));
}

int SurfacePass::draw(const DrawList::Batch& batch, unsigned int instanceBuffer) const {
    batch.mesh->draw(instanceBuffer, batch.first * sizeof(DrawInstance), batch.count);
    return batch.mesh->triangleCount() * batch.count;
}

} // namespace hb
