/*
 * Draws batches of terrain pieces with a shader pair that reads the ground's height from a
 * texture. The constructor fixes the sampler units once; after that bindMaterial sets the colour
 * map, the detail and the tint, and draw adds the heights and cell size of the batch's piece
 * before handing over to the base pass. These set uniforms of the current program, so the pass has
 * to be in use when they run. Both textures given to the constructor are held by reference and
 * must outlive the pass.
 */
#include "platform/render/internal/TerrainPass.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/TerrainPiece.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

constexpr int kDetailUnit = 2;
constexpr int kHeightsUnit = 3;
constexpr float kDetailRepeat = 4.0f; // metres of ground per repeat of the detail

// A grid vertex becomes a sample of the field: first cell 8, step 4 and grid x 3 give sample 20,
// or 16 in a field 17 samples wide, as the clamp folds overhanging vertices onto the last sample.
// The slopes use direct neighbours whatever the step, so pieces of different detail agree on the
// normal of a shared sample. At the border the difference spans one cell instead of two, which the
// divisor follows; it stays above zero only with two or more samples along each axis.
constexpr const char* kVertex = R"(
uniform vec4 uTextureTransform; // scale xy, offset zw of the colour map
uniform highp sampler2D uHeights;
uniform float uCellSize;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vMapUv;
out vec2 vDetailUv;
out vec3 vSkyLight; // linear
out vec3 vSunLight; // linear, before the shadow
out vec3 vHaze;
out float vVisibility;
float heightAt(ivec2 cell) { return texelFetch(uHeights, cell, 0).r; }

void main() {
    // aData: the piece's first cell, its step and its skirt depth; aPosition.y is -1 under the rim.
    ivec2 last = textureSize(uHeights, 0) - 1;
    ivec2 cell = min(ivec2(aData.xy) + ivec2(aPosition.xz) * int(aData.z), last);
    ivec2 left = max(cell - ivec2(1, 0), ivec2(0));
    ivec2 right = min(cell + ivec2(1, 0), last);
    ivec2 back = max(cell - ivec2(0, 1), ivec2(0));
    ivec2 front = min(cell + ivec2(0, 1), last);
    float slopeX = (heightAt(right) - heightAt(left)) / (float(right.x - left.x) * uCellSize);
    float slopeZ = (heightAt(front) - heightAt(back)) / (float(front.y - back.y) * uCellSize);
    vec3 local = vec3(float(cell.x) * uCellSize, heightAt(cell) + aPosition.y * aData.w, float(cell.y) * uCellSize);
    vec4 world = aModel * vec4(local, 1.0);
    vec3 normal = normalize(normalMatrix() * vec3(-slopeX, 1.0, -slopeZ));
    vWorldPosition = world.xyz;
    vNormal = normal;
    vMapUv = vec2(cell) / vec2(last) * uTextureTransform.xy + uTextureTransform.zw;
    vDetailUv = world.xz * DETAIL_SCALE;
    vSkyLight = uAmbient * (0.75 + 0.25 * normal.y);
    vSunLight = uSunColour * max(dot(normal, uSunDirection), 0.0);
    vec3 toPoint = world.xyz - uCameraPosition;
    float distance = length(toPoint);
    vHaze = hazeColour(toPoint / max(distance, 1e-4));
    vVisibility = fogVisibility(distance);
    gl_Position = uViewProjection * world;
}
)";

// The colour map's alpha, doubled, slides through the three detail channels: 0.75 gives kind 1.5,
// an even mix of green and blue. A pattern value of 0.5 scales the colour by 0.45 + 0.55 = 1, so a
// detail texture that averages one half leaves the overall brightness alone. The shadow dims only
// the sun's share, and the haze is mixed in last, over the lamps as well.
constexpr const char* kFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vMapUv;
in vec2 vDetailUv;
in vec3 vSkyLight;
in vec3 vSunLight;
in vec3 vHaze;
in float vVisibility;
out vec4 fragColour;

uniform sampler2D uMainTexture;
uniform sampler2D uDetail;
uniform vec4 uColour; // linear tint of the colour map

void main() {
    vec4 ground = texture(uMainTexture, vMapUv);
    vec3 detail = texture(uDetail, vDetailUv).rgb;
    float kind = ground.a * 2.0;
    float pattern = kind < 1.0 ? mix(detail.r, detail.g, kind) : mix(detail.g, detail.b, kind - 1.0);
    vec3 albedo = uColour.rgb * toLinear(ground.rgb) * (0.45 + 1.1 * pattern);
    vec3 colour = albedo * (vSkyLight + vSunLight * sunShadow(vWorldPosition, vNormal));
    if (uPointCount + uSpotCount > 0) {
        vec3 normal = normalize(vNormal);
        colour += lampLight(albedo, 0.0, vWorldPosition, normal, normalize(uCameraPosition - vWorldPosition));
    }
    fragColour = vec4(toDisplay(mix(vHaze, colour, vVisibility)), 1.0);
}
)";

std::string vertexBody() {
    // std::to_string writes a decimal point, here 0.250000, so GLSL reads the scale as a float.
    // The define has to come before the body that uses it.
    return "#define DETAIL_SCALE " + std::to_string(1.0f / kDetailRepeat) + "\n" + kVertex;
}

} // namespace

TerrainPass::TerrainPass(const Texture& detail, const Texture& plain)
    : SurfacePass("terrain", vertexBody(), kFragment)
    , detail_(detail)
    , plain_(plain)
    , textureTransform_(location("uTextureTransform"))
    , colour_(location("uColour"))
    , cellSize_(location("uCellSize")) {
    // glUniform calls act on the program in use, so it must be made current first.
    use();
    glUniform1i(location("uDetail"), kDetailUnit);
    glUniform1i(location("uHeights"), kHeightsUnit);
}

int TerrainPass::draw(const DrawList::Batch& batch, unsigned int instanceBuffer) const {
    if (batch.piece == nullptr || batch.piece->heights == nullptr) {
        return 0;
    }
    // The shader reads the heights with texelFetch, which bypasses filtering, so anisotropy would
    // have no effect.
    batch.piece->heights->bind(kHeightsUnit, RenderQuality::AnisotropicFiltering::Off);
    glUniform1f(cellSize_, batch.piece->cellSize);
    return SurfacePass::draw(batch, instanceBuffer);
}

void TerrainPass::bindMaterial(const Material& material, const Texture* texture,
                               RenderQuality::AnisotropicFiltering filtering) {
    (texture != nullptr ? *texture : plain_).bind(kMaterialUnit, filtering);
    detail_.bind(kDetailUnit, filtering);
    // The material's alpha is dropped: the fragment shader writes opaque ground.
    glUniform4fv(colour_, 1, glm::value_ptr(glm::vec4(ShaderProgram::toLinear(rgbOf(material.color)), 1.0f)));
    glUniform4f(textureTransform_, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
}

} // namespace hb
