/*
 * Draws water with a shader pair that blends a lit body colour with the reflected sky and lays sun
 * glint and foam on top. The constructor ties the ripple sampler to its unit, beginView switches
 * the waves on or off for a view, and bindMaterial supplies the depth map, ripples and colour. All
 * three set uniforms of the current program. The two textures are held by reference and must
 * outlive the pass.
 */
#include "platform/render/internal/WaterPass.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace hb {
namespace {

constexpr int kRipplesUnit = 2;

constexpr const char* kVertex = R"(
uniform vec4 uTextureTransform; // scale xy, offset zw of the depth map
out vec3 vWorldPosition;
out vec2 vDepthUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vDepthUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// Two copies of the ripple map drift in opposite directions, repeating about every 11 and 43
// metres, so that the tiling is hard to see. The reflection grows from 0.03 when looking straight
// down to 1 at a grazing view. Mirrored rays that would point below the horizon are flipped up, to
// where there is sky. A shadow removes the glint but only half of the sun's light on the body.
// Opacity rises with depth: with alpha 0.9, depth 0.175 is halfway between 0.25 and 0.9, or 0.575,
// unless reflection or foam asks for more.
constexpr const char* kFragment = R"(
in vec3 vWorldPosition;
in vec2 vDepthUv;
out vec4 fragColour;

uniform sampler2D uMainTexture; // depth
uniform sampler2D uRipples;
uniform vec4 uColour; // linear colour of deep water, and how much of the bed it hides
uniform int uWaves;

void main() {
    float depth = texture(uMainTexture, vDepthUv).r;
    vec3 normal = vec3(0.0, 1.0, 0.0);
    float foamPattern = 0.5;
    if (uWaves == 1) {
        vec2 at = vWorldPosition.xz;
        vec3 fine = texture(uRipples, at * 0.09 + uTime * vec2(0.031, 0.017)).rgb;
        vec3 broad = texture(uRipples, at * 0.023 - uTime * vec2(0.009, 0.014)).rgb;
        vec2 slope = (fine.rg - 0.5) * 0.7 + (broad.rg - 0.5) * 0.9;
        normal = normalize(vec3(slope.x, 1.0, slope.y));
        foamPattern = 0.6 * fine.b + 0.4 * broad.b;
    }
    vec3 toPoint = vWorldPosition - uCameraPosition;
    float distance = length(toPoint);
    vec3 toEye = -toPoint / max(distance, 1e-4);
    float facing = max(dot(normal, toEye), 0.0);
    float grazing = 1.0 - facing;
    float grazing2 = grazing * grazing;
    float fresnel = 0.03 + 0.97 * grazing2 * grazing2 * grazing;
    vec3 mirrored = reflect(-toEye, normal);
    mirrored.y = abs(mirrored.y);
    vec3 sky = skyGradient(mirrored);

    float sunlight = sunShadow(vWorldPosition, vec3(0.0, 1.0, 0.0));
    vec3 light = uAmbient + uSunColour * max(uSunDirection.y, 0.0) * (0.5 + 0.5 * sunlight);
    vec3 body = uColour.rgb * light * mix(1.6, 0.7, depth);
    vec3 colour = mix(body, sky, fresnel);
    vec3 sunGlint = reflect(-uSunDirection, normal);
    float glint = max(dot(sunGlint, toEye), 0.0);
    glint *= glint; // to the power 128, by squaring
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    colour += uSunColour * glint * 3.0 * sunlight;

    // Foam: a band along the shore that breathes with the ripples.
    float shore = depth + (foamPattern - 0.5) * 0.12 - 0.02 * sin(uTime * 1.3 + foamPattern * 6.0);
    float foam = uWaves == 1 ? (1.0 - smoothstep(0.015, 0.09, shore)) * smoothstep(0.35, 0.6, foamPattern + 0.2) : 0.0;
    colour = mix(colour, light * 0.9, foam);
    float opacity = max(mix(0.25, uColour.a, smoothstep(0.0, 0.35, depth)), max(fresnel, foam));
    colour = fogged(colour, vWorldPosition);
    fragColour = blended(toDisplay(colour), opacity * smoothstep(0.0, 0.02, depth + 0.02));
}
)";

} // namespace

WaterPass::WaterPass(const Texture& ripples, const Texture& deep)
    : SurfacePass("water", kVertex, kFragment)
    , ripples_(ripples)
    , deep_(deep)
    , textureTransform_(location("uTextureTransform"))
    , colour_(location("uColour"))
    , waves_(location("uWaves")) {
    // The program must be current before its sampler is set; the unit never changes, so once is
    // enough.
    use();
    glUniform1i(location("uRipples"), kRipplesUnit);
}

void WaterPass::beginView(const FrameLighting&, const RenderQuality& quality) {
    wavesOn_ = quality.waterWaves;
    // With 0 the shader keeps a flat upward normal, skips both ripple lookups and draws no foam.
    glUniform1i(waves_, wavesOn_ ? 1 : 0);
}

void WaterPass::bindMaterial(const Material& material, const Texture* texture,
                             RenderQuality::AnisotropicFiltering filtering) {
    // Without a depth map the water is deep everywhere.
    (texture != nullptr ? *texture : deep_).bind(kMaterialUnit, filtering);
    ripples_.bind(kRipplesUnit, filtering);
    // Only the colour is converted to linear; alpha is a plain opacity factor and passes through
    // unchanged.
    const glm::vec4 colour(ShaderProgram::toLinear(rgbOf(material.color)), material.color.a);
    glUniform4fv(colour_, 1, glm::value_ptr(colour));
    glUniform4f(textureTransform_, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
}

} // namespace hb
