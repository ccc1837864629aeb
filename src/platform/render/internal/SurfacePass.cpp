#include "platform/render/internal/SurfacePass.hpp"

#include "platform/render/Mesh.hpp"
#include "platform/render/internal/ShaderLayout.hpp"
#include "platform/render/internal/WindSway.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

// Vertex shaders get the mesh inputs, the wind and the scene's light; fragment shaders the scene's
// light and the shadow lookup.
std::string vertexSource(std::string_view body) {
    return std::string(ShaderLayout::kVertexInputs) + SceneShading::glsl() + WindSway::glsl() +
           "uniform mat4 uViewProjection;\n" + std::string(body);
}

std::string fragmentSource(std::string_view body) {
    return SceneShading::glsl() + SceneShading::shadowGlsl() + std::string(body);
}

} // namespace

SurfacePass::SurfacePass(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody)
    : program_(name, vertexSource(vertexBody), fragmentSource(fragmentBody))
    , scene_(program_)
    , viewProjection_(program_.location("uViewProjection")) {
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

int SurfacePass::draw(const DrawList::Batch& batch, unsigned int instanceBuffer) const {
    batch.mesh->draw(instanceBuffer, batch.first * sizeof(DrawInstance), batch.count);
    return batch.mesh->triangleCount() * batch.count;
}

} // namespace hb
