/*
 * Supplies the lit shader's two stages and fills the uniforms that vary by material. The vertex
 * stage sways and places the mesh; the fragment stage sums ambient, sun, lamps and emission, then
 * applies fog and converts for display. beginView must run before a view's bindMaterial calls,
 * which read the wind setting it stores.
 */
#include "platform/render/internal/LitPass.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace hb {
namespace {

constexpr const char* kVertex = R"(
uniform vec4 uTextureTransform; // scale xy, offset zw
uniform float uWind;            // metres of sway at full weight; 0: still
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vTint;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    world.xyz += windSway(world.xyz, aColour.a * uWind, aNormalMatrix0.w);
    vWorldPosition = world.xyz;
    vNormal = normalMatrix() * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vTint = aColour.rgb;
    gl_Position = uViewProjection * world;
}
)";

// Ambient light counts in full on a surface facing up, 0.75 on a wall and 0.5 facing down. The
// shadow dims the sun alone. Opacity comes from material and texture, not from vertex alpha.
constexpr const char* kFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vTint;
out vec4 fragColour;

uniform sampler2D uMainTexture;
uniform vec4 uColour; // linear
uniform vec3 uEmission;
uniform float uGlossiness;

void main() {
    vec4 texel = texture(uMainTexture, vUv);
    vec3 albedo = uColour.rgb * toLinear(texel.rgb) * vTint;
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);

    // More of the sky's light reaches what faces up.
    vec3 colour = albedo * uAmbient * (0.75 + 0.25 * normal.y);
    colour += reflected(albedo, uGlossiness, normal, uSunDirection, toEye,
                        uSunColour * sunShadow(vWorldPosition, normal));
    colour += lampLight(albedo, uGlossiness, vWorldPosition, normal, toEye);
    colour += uEmission;

    // Fog hides additive surfaces instead of tinting them.
    if (uBlend == 2) {
        colour *= fogVisibility(length(uCameraPosition - vWorldPosition));
    } else {
        colour = fogged(colour, vWorldPosition);
    }
    fragColour = blended(toDisplay(colour), uColour.a * texel.a);
}
)";

} // namespace

// Keeps a reference to `white`, which must outlive the pass.
LitPass::LitPass(const Texture& white)
    : SurfacePass("lit", kVertex, kFragment)
    , white_(white) {
    // Filled by position: the order must match the fields of Locations, all of them ints, so a
    // mix-up would still compile.
    at_ = {location("uTextureTransform"), location("uColour"), location("uEmission"), location("uGlossiness"),
           location("uWind")};
}

void LitPass::beginView(const FrameLighting&, const RenderQuality& quality) {
    wind_ = quality.wind;
}

void LitPass::bindMaterial(const Material& material, const Texture* texture,
                           RenderQuality::AnisotropicFiltering filtering) {
    (texture != nullptr ? *texture : white_).bind(kMaterialUnit, filtering);
    // Alpha is coverage, not light, and stays unconverted.
    const glm::vec4 colour(ShaderProgram::toLinear(rgbOf(material.color)), material.color.a);
    glUniform4fv(at_.colour, 1, glm::value_ptr(colour));
    glUniform3fv(at_.emission, 1,
                 glm::value_ptr(ShaderProgram::toLinear(material.emission) *
                                material.getFloat(Material::kIntensity, 1.0f)));
    glUniform1f(at_.glossiness, std::clamp(material.getFloat(Material::kGlossiness), 0.0f, 1.0f));
    // Negative sway counts as none.
    glUniform1f(at_.wind, wind_ ? std::max(material.getFloat(Material::kWind), 0.0f) : 0.0f);
    glUniform4f(at_.textureTransform, material.textureScale.x, material.textureScale.y,
                material.textureOffset.x, material.textureOffset.y);
}

} // namespace hb
