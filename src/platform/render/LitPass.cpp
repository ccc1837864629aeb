/*
 * Shades meshes in one forward pass: the vertex shader places them in the world and the fragment
 * shader sums ambient, sun, point, spot and emitted light before fog. The constructor looks up the
 * uniform locations once; begin then uploads the camera, sun, fog, lights and shadow state,
 * bindMaterial the surface, and draw the object's matrices. These uploads go to whichever program
 * is current, so begin or use must come before bindMaterial and draw. Uniform values stay with the
 * program, which is why use can resume a frame without uploading them again.
 */
#include "platform/render/LitPass.hpp"

#include "platform/render/ColorVector.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/ShadowMap.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

constexpr int kMainTextureUnit = 0;
constexpr int kShadowUnit = 1;

// Positions stay in world space for the fragment shader, since lights, camera and fog distance are
// all given there. Texture coordinates are scaled first and then offset: 0.5 with scale 4 and
// offset 0.25 becomes 2.25.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform; // scale xy, offset zw
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColour;

uniform sampler2D uMainTexture;
uniform vec4 uColour; // linear
uniform vec3 uEmission;
uniform float uGlossiness;
uniform int uAdditive;
uniform vec3 uCameraPosition;

uniform vec3 uAmbient;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColour;

uniform int uPointCount;
uniform vec4 uPointPositionRange[MAX_POINT_LIGHTS];
uniform vec3 uPointColour[MAX_POINT_LIGHTS];
uniform int uSpotCount;
uniform vec4 uSpotPositionRange[MAX_SPOT_LIGHTS];
uniform vec3 uSpotColour[MAX_SPOT_LIGHTS];
uniform vec4 uSpotDirectionCos[MAX_SPOT_LIGHTS]; // direction, cosine of the outer half angle
uniform float uSpotInnerCos[MAX_SPOT_LIGHTS];

uniform int uShadowsOn;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec2 uShadowOffsets; // texel size in map units, normal offset in metres

float sunVisibility(vec3 normal) {
    if (uShadowsOn == 0) {
        return 1.0;
    }
    vec3 position = (uShadowMatrix * vec4(vWorldPosition + normal * uShadowOffsets.y, 1.0)).xyz;
    if (any(lessThan(position, vec3(0.0))) || any(greaterThan(position, vec3(1.0)))) {
        return 1.0;
    }
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i & 1), float(i >> 1)) - 0.5;
        lit += texture(uShadowMap, vec3(position.xy + offset * uShadowOffsets.x, position.z));
    }
    return lit * 0.25;
}

vec3 reflected(vec3 albedo, vec3 normal, vec3 toLight, vec3 toEye, vec3 radiance) {
    float diffuse = dot(normal, toLight);
    if (diffuse <= 0.0) {
        return vec3(0.0);
    }
    float shininess = exp2(10.0 * uGlossiness + 1.0);
    float specular = uGlossiness * pow(max(dot(normal, normalize(toLight + toEye)), 0.0), shininess);
    return radiance * (albedo * diffuse + vec3(specular));
}

// Softly to nothing at the range, brightest near the light.
float rangeFade(float distance, float range) {
    float ratio = distance / range;
    float window = clamp(1.0 - ratio * ratio * ratio * ratio, 0.0, 1.0);
    return window * window / (1.0 + 25.0 * ratio * ratio);
}

void main() {
    vec4 texel = texture(uMainTexture, vUv);
    vec3 albedo = uColour.rgb * toLinear(texel.rgb);
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);

    vec3 colour = albedo * uAmbient;
    colour += reflected(albedo, normal, uSunDirection, toEye, uSunColour * sunVisibility(normal));
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(toLight);
        vec3 radiance = uPointColour[i] * rangeFade(distance, uPointPositionRange[i].w);
        colour += reflected(albedo, normal, toLight / max(distance, 1e-4), toEye, radiance);
    }
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 toLight = uSpotPositionRange[i].xyz - vWorldPosition;
        float distance = length(toLight);
        vec3 direction = toLight / max(distance, 1e-4);
        float cone = smoothstep(uSpotDirectionCos[i].w, uSpotInnerCos[i], dot(-direction, uSpotDirectionCos[i].xyz));
        vec3 radiance = uSpotColour[i] * cone * rangeFade(distance, uSpotPositionRange[i].w);
        colour += reflected(albedo, normal, direction, toEye, radiance);
    }
    colour += uEmission;

    // Fog hides additive surfaces instead of tinting them.
    float visibility = fogVisibility(length(uCameraPosition - vWorldPosition));
    colour = mix(uAdditive == 1 ? vec3(0.0) : uFogColour, colour, visibility);
    fragColour = vec4(toDisplay(colour), uColour.a * texel.a);
}
)";

// The defines must precede kFragment, whose arrays they size. Taking them from the class constants
// keeps the shader arrays as long as those applyLights uploads. The fog code also goes first
// because kFragment calls into it.
std::string fragmentSource() {
    return "#define MAX_POINT_LIGHTS " + std::to_string(LitPass::kMaxPointLights) +
           "\n#define MAX_SPOT_LIGHTS " + std::to_string(LitPass::kMaxSpotLights) + "\n" +
           FogShading::glsl() + kFragment;
}

// The lights that reach into the view, nearest first, at most `limit` of them.
template <typename Light>
std::vector<const Light*> nearestVisible(const std::vector<Light>& lights, const Frustum& view,
                                         const glm::vec3& camera, int limit) {
    // Holds pointers into the caller's vector, valid only while that vector is left unchanged.
    std::vector<const Light*> chosen;
    for (const Light& light : lights) {
        // Demanding a positive range also keeps rangeFade from dividing by zero.
        if (light.intensity > 0.0f && light.range > 0.0f &&
            view.intersectsSphere(light.position, light.range)) {
            chosen.push_back(&light);
        }
    }
    // Sorts by distance to the edge of the light's sphere, not to its centre. A lamp 30 m away
    // with range 25 scores 5 and comes before one 12 m away with range 2, which scores 10. The
    // value is negative when the camera is inside the sphere.
    const auto reach = [&](const Light* light) {
        return glm::distance(light->position, camera) - light->range;
    };
    std::sort(chosen.begin(), chosen.end(),
              [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    chosen.resize(std::min(chosen.size(), static_cast<std::size_t>(limit)));
    return chosen;
}

// The colour is converted before scaling because intensity multiplies linear light; the result may
// exceed 1.
glm::vec3 radiance(const glm::vec3& colour, float intensity) {
    return ShaderProgram::toLinear(colour) * intensity;
}

} // namespace

// The program is built before fog_, which takes it, and this follows the order of the members in
// the class. Only a reference to the white texture is kept, so it must outlive the pass.
LitPass::LitPass(const Texture& white)
    : white_(white)
    , program_("lit", kVertex, fragmentSource())
    , fog_(program_) {
    const auto at = [this](const char* name) { return program_.location(name); };
    // Filled by position, so this list must follow the order of Locations exactly. All members are
    // int, so two swapped entries would still compile and send values to the wrong uniforms.
    at_ = {at("uModel"),
           at("uNormalMatrix"),
           at("uViewProjection"),
           at("uTextureTransform"),
           at("uColour"),
           at("uEmission"),
           at("uGlossiness"),
           at("uAdditive"),
           at("uCameraPosition"),
           at("uAmbient"),
           at("uSunDirection"),
           at("uSunColour"),
           at("uPointCount"),
           at("uPointPositionRange"),
           at("uPointColour"),
           at("uSpotCount"),
           at("uSpotPositionRange"),
           at("uSpotColour"),
           at("uSpotDirectionCos"),
           at("uSpotInnerCos"),
           at("uShadowsOn"),
           at("uShadowMatrix"),
           at("uShadowOffsets")};
    // glUniform writes to the current program, hence the use first. The texture units never
    // change, so setting them once is enough.
    program_.use();
    glUniform1i(at("uMainTexture"), kMainTextureUnit);
    glUniform1i(at("uShadowMap"), kShadowUnit);
}

void LitPass::begin(const RenderFrame& frame, const glm::mat4& viewProjection, const Frustum& view,
                    const ShadowMap* shadow) {
    program_.use();
    glUniformMatrix4fv(at_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at_.cameraPosition, 1, glm::value_ptr(frame.camera.position));
    glUniform3fv(at_.ambient, 1, glm::value_ptr(ShaderProgram::toLinear(frame.ambient)));
    // The frame gives the direction the light travels, while the shader wants the one toward the
    // sun. It must not be zero, as it could not be normalised.
    const glm::vec3 towardSun = -glm::normalize(frame.sun.direction);
    glUniform3fv(at_.sunDirection, 1, glm::value_ptr(towardSun));
    glUniform3fv(at_.sunColour, 1, glm::value_ptr(radiance(frame.sun.colour, frame.sun.intensity)));
    fog_.apply(frame.fog);
    applyLights(frame, view);
    // When this is 0 the shader returns before it reads the matrix or offsets, so the values of an
    // earlier frame may stay in place.
    glUniform1i(at_.shadowsOn, shadow != nullptr ? 1 : 0);
    if (shadow != nullptr) {
        shadow->bind(kShadowUnit);
        glUniformMatrix4fv(at_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow->shadowMatrix()));
        // The first value is one texel as a fraction of the map, 1/2048 for a size of 2048. The
        // second moves the looked-up point along the normal by one and a half texels, 0.15 m for
        // texels of 0.1 m, so that a surface does not shadow itself.
        glUniform2f(at_.shadowOffsets, 1.0f / static_cast<float>(shadow->size()), 1.5f * shadow->texelSize());
    }
}

// The full arrays are uploaded whatever the number of lights; the shader loops only up to the
// count, so the zeroed rest is never read.
void LitPass::applyLights(const RenderFrame& frame, const Frustum& view) {
    const auto points = nearestVisible(frame.pointLights, view, frame.camera.position, kMaxPointLights);
    std::array<glm::vec4, kMaxPointLights> pointPositionRange{};
    std::array<glm::vec3, kMaxPointLights> pointColour{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        pointPositionRange[i] = glm::vec4(points[i]->position, points[i]->range);
        pointColour[i] = radiance(points[i]->colour, points[i]->intensity);
    }
    glUniform1i(at_.pointCount, static_cast<int>(points.size()));
    glUniform4fv(at_.pointPositionRange, kMaxPointLights, glm::value_ptr(pointPositionRange[0]));
    glUniform3fv(at_.pointColour, kMaxPointLights, glm::value_ptr(pointColour[0]));

    const auto spots = nearestVisible(frame.spotLights, view, frame.camera.position, kMaxSpotLights);
    std::array<glm::vec4, kMaxSpotLights> spotPositionRange{};
    std::array<glm::vec3, kMaxSpotLights> spotColour{};
    std::array<glm::vec4, kMaxSpotLights> spotDirectionCos{};
    std::array<float, kMaxSpotLights> spotInnerCos{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const SpotLight& spot = *spots[i];
        // Angles are full cone widths, so they are halved, and a wider angle has a smaller cosine.
        // With 30 and 20 degrees, outer is cos 15 = 0.966 and inner cos 10 = 0.985. An inner angle
        // of 50 is first cut to 30, which makes both cosines equal before the small step is added.
        const float outer = std::cos(glm::radians(0.5f * spot.angle));
        // Kept just inside the outer edge so that the fade never divides by zero.
        const float inner =
            std::max(std::cos(glm::radians(0.5f * std::min(spot.innerAngle, spot.angle))), outer + 1e-4f);
        spotPositionRange[i] = glm::vec4(spot.position, spot.range);
        spotColour[i] = radiance(spot.colour, spot.intensity);
        spotDirectionCos[i] = glm::vec4(glm::normalize(spot.direction), outer);
        spotInnerCos[i] = inner;
    }
    glUniform1i(at_.spotCount, static_cast<int>(spots.size()));
    glUniform4fv(at_.spotPositionRange, kMaxSpotLights, glm::value_ptr(spotPositionRange[0]));
    glUniform3fv(at_.spotColour, kMaxSpotLights, glm::value_ptr(spotColour[0]));
    glUniform4fv(at_.spotDirectionCos, kMaxSpotLights, glm::value_ptr(spotDirectionCos[0]));
    glUniform1fv(at_.spotInnerCos, kMaxSpotLights, spotInnerCos.data());
}

// Sets every material uniform on each call, so nothing carries over from the material before. A
// null texture becomes the white one, which leaves the colour unchanged when multiplied.
void LitPass::bindMaterial(const Material& material, const Texture* texture,
                           RenderQuality::AnisotropicFiltering filtering) {
    (texture != nullptr ? *texture : white_).bind(kMainTextureUnit, filtering);
    // Only the colour channels are converted; alpha is a blend weight and is passed as it is.
    const glm::vec4 colour(ShaderProgram::toLinear(rgbOf(material.color)), material.color.a);
    glUniform4fv(at_.colour, 1, glm::value_ptr(colour));
    glUniform3fv(at_.emission, 1,
                 glm::value_ptr(radiance(material.emission, material.getFloat(Material::kIntensity, 1.0f))));
    // Floats in a material can hold any value, and the shader uses this one in an exponent.
    glUniform1f(at_.glossiness, std::clamp(material.getFloat(Material::kGlossiness), 0.0f, 1.0f));
    glUniform1i(at_.additive, material.blend == Material::Blend::Additive ? 1 : 0);
    glUniform4f(at_.textureTransform, material.textureScale.x, material.textureScale.y,
                material.textureOffset.x, material.textureOffset.y);
}

int LitPass::draw(const DrawItem& item) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // along x multiplies a normal's x by 0.5. The fragment shader restores the length. The model
    // matrix must be invertible, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(at_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    item.mesh->draw();
    return item.mesh->indexCount() / 3;
}

} // namespace hb
