/*
 * Holds the lighting, sky, fog and shadow code that scene shaders share, and fills its uniforms. A
 * pass puts glsl() in front of its own source, adds shadowGlsl() after it where it reads shadows,
 * and builds a SceneShading from the linked program to look up the locations. Each frame it calls
 * use() on the program and then apply(), which copies a FrameLighting into the uniforms. The GLSL
 * names, the list of locations and the uploads have to change together.
 */
#include "platform/render/internal/SceneShading.hpp"

#include "platform/render/internal/ShadowMap.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace hb {
namespace {

// The shader compares uFogMode with the plain numbers 1, 2 and 3, so these values must match
// fogVisibility.
enum ShaderFogMode { kNone = 0, kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

// Fog that is switched off, or a mode outside the enum, gives 0, for which the shader reports full
// visibility.
int shaderMode(const FogSettings& fog) {
    if (!fog.enabled) {
        return kNone;
    }
    switch (fog.mode) {
    case FogSettings::Mode::Linear:
        return kLinear;
    case FogSettings::Mode::Exponential:
        return kExponential;
    case FogSettings::Mode::ExponentialSquared:
        return kExponentialSquared;
    }
    return kNone;
}

// Colours add up in linear space. Divisions by a distance use at least 1e-4, so a point right at
// the camera or at a lamp does not divide by zero. Lamps reach a surface only within their range
// and when it faces them. Glossiness 0 skips the highlight; otherwise the exponent is 2 to the
// power 10 g + 1, so 0.5 gives 64 and 1 gives 2048, a smaller and sharper spot.
constexpr const char* kCommon = R"(
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;      // linear
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColour;    // linear
uniform vec3 uSunGlow;      // linear, the haze toward the sun
uniform float uTime;        // seconds

uniform vec3 uSkyZenith; // linear
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;

uniform int uFogMode;
uniform vec3 uFogColour;     // linear
uniform vec3 uFogParameters; // start, end, density

uniform int uPointCount;
uniform vec4 uPointPositionRange[MAX_POINT_LIGHTS];
uniform vec3 uPointColour[MAX_POINT_LIGHTS];
uniform int uSpotCount;
uniform vec4 uSpotPositionRange[MAX_SPOT_LIGHTS];
uniform vec3 uSpotColour[MAX_SPOT_LIGHTS];
uniform vec4 uSpotDirectionCos[MAX_SPOT_LIGHTS]; // direction, cosine of the outer half angle
uniform float uSpotInnerCos[MAX_SPOT_LIGHTS];
uniform vec2 uSpotBeam[MAX_SPOT_LIGHTS]; // a projected beam's half width and height as tangents; 0: a spot light

// 1 = clear, 0 = all fog.
float fogVisibility(float distance) {
    if (uFogMode == 1) {
        return clamp((uFogParameters.y - distance) / max(uFogParameters.y - uFogParameters.x, 1e-4), 0.0, 1.0);
    }
    if (uFogMode == 2) {
        return exp(-uFogParameters.z * distance);
    }
    if (uFogMode == 3) {
        float depth = uFogParameters.z * distance;
        return exp(-depth * depth);
    }
    return 1.0;
}

// The sky's colours along a direction, without the sun, the clouds and the haze.
vec3 skyGradient(vec3 direction) {
    float height = direction.y;
    return height >= 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(height)) : mix(uSkyHorizon, uSkyGround, pow(-height, 0.4));
}

// The haze seen along a direction: the fog colour, lit up toward the sun.
vec3 hazeColour(vec3 direction) {
    float towardSun = max(dot(direction, uSunDirection), 0.0);
    float glow = towardSun * towardSun;
    glow *= glow;
    return uFogColour + uSunGlow * glow * glow;
}

// A surface point seen through the fog.
vec3 fogged(vec3 colour, vec3 worldPosition) {
    vec3 toPoint = worldPosition - uCameraPosition;
    float distance = length(toPoint);
    return mix(hazeColour(toPoint / max(distance, 1e-4)), colour, fogVisibility(distance));
}

// Softly to nothing at the range, brightest near the light.
float rangeFade(float distance, float range) {
    float ratio = distance / range;
    float window = clamp(1.0 - ratio * ratio * ratio * ratio, 0.0, 1.0);
    return window * window / (1.0 + 25.0 * ratio * ratio);
}

// A beam keeps most of its strength over its reach, so that its pool lies far out on the road.
float beamFade(float distance, float range) {
    float ratio = distance / range;
    float window = clamp(1.0 - ratio * ratio * ratio * ratio, 0.0, 1.0);
    return window * window / (1.0 + ratio);
}

// How much of a beam's light falls on a point: a flat, wide pyramid of light, as a headlight throws,
// full in its core and fading to its edges.
float beamShape(vec3 fromLight, vec3 axis, vec2 halfTangents) {
    float along = dot(fromLight, axis);
    if (along <= 0.0) {
        return 0.0;
    }
    vec3 across = normalize(cross(vec3(0.0, 1.0, 0.0), axis));
    vec3 upward = cross(axis, across);
    vec2 spread = vec2(dot(fromLight, across), dot(fromLight, upward)) / (along * halfTangents.yx);
    return smoothstep(1.0, 0.6, length(spread));
}

vec3 reflected(vec3 albedo, float glossiness, vec3 normal, vec3 toLight, vec3 toEye, vec3 radiance) {
    float diffuse = dot(normal, toLight);
    if (diffuse <= 0.0) {
        return vec3(0.0);
    }
    vec3 colour = albedo * diffuse;
    if (glossiness > 0.0) {
        float shininess = exp2(10.0 * glossiness + 1.0);
        colour += vec3(glossiness * pow(max(dot(normal, normalize(toLight + toEye)), 0.0), shininess));
    }
    return radiance * colour;
}

// The lamps (point lights, spot lights such as headlights) on a surface point.
vec3 lampLight(vec3 albedo, float glossiness, vec3 position, vec3 normal, vec3 toEye) {
    vec3 colour = vec3(0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - position;
        float distance = length(toLight);
        if (distance < uPointPositionRange[i].w) {
            vec3 radiance = uPointColour[i] * rangeFade(distance, uPointPositionRange[i].w);
            colour += reflected(albedo, glossiness, normal, toLight / max(distance, 1e-4), toEye, radiance);
        }
    }
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 toLight = uSpotPositionRange[i].xyz - position;
        float distance = length(toLight);
        if (distance < uSpotPositionRange[i].w) {
            vec3 direction = toLight / max(distance, 1e-4);
            if (uSpotBeam[i].x > 0.0) {
                // Thrown onto what it meets like a picture, a beam lights the road ahead, met at a
                // glancing angle, nearly as well as a wall; what faces away stays dark.
                float facing = clamp(dot(normal, direction) * 8.0, 0.0, 1.0);
                float shape = beamShape(-direction, uSpotDirectionCos[i].xyz, uSpotBeam[i]);
                colour += albedo * uSpotColour[i] * (shape * beamFade(distance, uSpotPositionRange[i].w) * sqrt(facing));
            } else {
                float cone = smoothstep(uSpotDirectionCos[i].w, uSpotInnerCos[i], dot(-direction, uSpotDirectionCos[i].xyz));
                vec3 radiance = uSpotColour[i] * cone * rangeFade(distance, uSpotPositionRange[i].w);
                colour += reflected(albedo, glossiness, normal, direction, toEye, radiance);
            }
        }
    }
    return colour;
}
)";

// Reads uCameraPosition, so it has to follow the common code. Points beyond the fade or outside
// the map count as sunlit. The lookup point is first pushed along the normal, which keeps a
// surface from shading itself. With four taps the offsets are the corners 0.75 texel from the
// point on each axis, and three lit taps out of four give 0.75.
constexpr const char* kShadow = R"(
uniform int uShadowsOn;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec4 uShadowParameters; // texel size in map units, normal offset (m), fade start and end (m)
uniform int uShadowTaps;        // 1 or 4

// How much of the sun reaches a surface point: 0 in shadow, 1 in the sun, soft at the edges and
// fading out toward the end of the shadowed distance.
float sunShadow(vec3 worldPosition, vec3 normal) {
    if (uShadowsOn == 0) {
        return 1.0;
    }
    float distance = length(worldPosition - uCameraPosition);
    float reach = 1.0 - smoothstep(uShadowParameters.z, uShadowParameters.w, distance);
    if (reach <= 0.0) {
        return 1.0;
    }
    vec3 position = (uShadowMatrix * vec4(worldPosition + normal * uShadowParameters.y, 1.0)).xyz;
    if (any(lessThan(position, vec3(0.0))) || any(greaterThan(position, vec3(1.0)))) {
        return 1.0;
    }
    // One filtered tap, or four a texel and a half apart: a soft edge about three texels wide. A loop
    // over one lookup rather than five lookups written out: each is a lot of code to a software
    // rasteriser, which compiles it again for every variant of every shader that reads shadows.
    float step = uShadowTaps == 1 ? 0.0 : 0.75 * uShadowParameters.x;
    float lit = 0.0;
    for (int tap = 0; tap < uShadowTaps; ++tap) {
        vec2 corner = vec2((tap & 1) == 0 ? -step : step, tap < 2 ? -step : step);
        lit += texture(uShadowMap, vec3(position.xy + corner, position.z));
    }
    return mix(1.0, lit / float(uShadowTaps), reach);
}
)";

} // namespace

// The array sizes come from FrameLighting, the same constants that apply() uploads with, so shader
// and C++ arrays agree. The defines must stand before the uniforms that use them.
std::string SceneShading::glsl() {
    return "#define MAX_POINT_LIGHTS " + std::to_string(FrameLighting::kMaxPointLights) +
           "\n#define MAX_SPOT_LIGHTS " + std::to_string(FrameLighting::kMaxSpotLights) + "\n" + kCommon;
}

const char* SceneShading::shadowGlsl() {
    return kShadow;
}

// Looks the locations up once, so that apply() needs no lookups by name. They hold as long as the
// program is not linked again.
SceneShading::SceneShading(const ShaderProgram& program) {
    const auto at = [&](const char* name) { return program.location(name); };
    // Filled by position, not by name: a new uniform has to take the same place here as its member
    // has in at_, or the ones after it get each other's locations.
    at_ = {at("uCameraPosition"),    at("uAmbient"),
           at("uSunDirection"),      at("uSunColour"),
           at("uSunGlow"),           at("uTime"),
           at("uSkyZenith"),         at("uSkyHorizon"),
           at("uSkyGround"),         at("uFogMode"),
           at("uFogColour"),         at("uFogParameters"),
           at("uPointCount"),        at("uPointPositionRange"),
           at("uPointColour"),       at("uSpotCount"),
           at("uSpotPositionRange"), at("uSpotColour"),
           at("uSpotDirectionCos"),  at("uSpotInnerCos"),
           at("uSpotBeam"),          at("uShadowsOn"),
           at("uShadowMap"),         at("uShadowMatrix"),
           at("uShadowParameters"),  at("uShadowTaps")};
}

// Writes to the program in use, so the caller must have called use() on the one given to the
// constructor. GL ignores a value set at location -1, which it gives for names a program does not
// use, so one function serves shaders that read just part of this.
void SceneShading::apply(const FrameLighting& lighting, int shadowUnit) const {
    glUniform3fv(at_.cameraPosition, 1, glm::value_ptr(lighting.cameraPosition));
    glUniform3fv(at_.ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(at_.sunDirection, 1, glm::value_ptr(lighting.towardSun));
    glUniform3fv(at_.sunColour, 1, glm::value_ptr(lighting.sunColour));
    // The shader scales this by the eighth power of the cosine to the sun: at a cosine of 0.9
    // about 0.43 of it is added to the fog colour, and at right angles nothing.
    glUniform3fv(at_.sunGlow, 1, glm::value_ptr(lighting.sunGlow));
    glUniform1f(at_.time, lighting.time);
    // Between these two the shader mixes by the square root of the direction's height, so a height
    // of 0.25 is already halfway from horizon to zenith.
    glUniform3fv(at_.skyZenith, 1, glm::value_ptr(lighting.sky.zenith));
    glUniform3fv(at_.skyHorizon, 1, glm::value_ptr(lighting.sky.horizon));
    glUniform3fv(at_.skyGround, 1, glm::value_ptr(lighting.sky.ground));
    glUniform1i(at_.fogMode, shaderMode(lighting.fog));
    glUniform3fv(at_.fogColour, 1, glm::value_ptr(lighting.fog.colour));
    // Linear fog uses start and end: from 10 to 110, a point at 60 is half visible. The other
    // modes use the density alone: at 0.01 and a distance of 200 the exponential one leaves
    // exp(-2), about 0.14, and the squared one exp(-4), about 0.02.
    glUniform3f(at_.fogParameters, lighting.fog.start, lighting.fog.end, lighting.fog.density);

    glUniform1i(at_.pointCount, lighting.pointCount);
    // The whole array goes up whatever the count is; the shader's loop stops at uPointCount, so
    // entries past it are not read. The fourth component is the range: halfway to it a lamp keeps
    // about 0.12 of its colour, and at the range nothing.
    glUniform4fv(at_.pointPositionRange, FrameLighting::kMaxPointLights,
                 glm::value_ptr(lighting.pointPositionRange[0]));
    glUniform3fv(at_.pointColour, FrameLighting::kMaxPointLights, glm::value_ptr(lighting.pointColour[0]));
    glUniform1i(at_.spotCount, lighting.spotCount);
    glUniform4fv(at_.spotPositionRange, FrameLighting::kMaxSpotLights,
                 glm::value_ptr(lighting.spotPositionRange[0]));
    glUniform3fv(at_.spotColour, FrameLighting::kMaxSpotLights, glm::value_ptr(lighting.spotColour[0]));
    // The direction points away from the lamp, since the shader compares it with the ray from lamp
    // to surface. A narrower angle has the larger cosine: with 30 degrees outside and 20 inside,
    // light rises from 0 at 0.87 to full at 0.94.
    glUniform4fv(at_.spotDirectionCos, FrameLighting::kMaxSpotLights,
                 glm::value_ptr(lighting.spotDirectionCos[0]));
    glUniform1fv(at_.spotInnerCos, FrameLighting::kMaxSpotLights, lighting.spotInnerCos.data());
    // An x above 0 makes the lamp a beam, which ignores both cosines and fades more slowly:
    // halfway to its range it keeps about 0.59, against 0.12 for a spot light. Surfaces count as
    // fully facing it from a cosine of 0.125 on.
    glUniform2fv(at_.spotBeam, FrameLighting::kMaxSpotLights, glm::value_ptr(lighting.spotBeam[0]));

    const ShadowMap* shadow = lighting.shadow;
    // With 0 here sunShadow returns 1 at once, so the shadow values left from an earlier frame do
    // no harm.
    glUniform1i(at_.shadowsOn, shadow != nullptr ? 1 : 0);
    // Set even without a shadow map: a sampler starts on unit 0, where it would clash with an
    // ordinary texture sampler of the same program and make the draw fail.
    glUniform1i(at_.shadowMap, shadowUnit);
    if (shadow != nullptr) {
        shadow->bind(shadowUnit);
        glUniformMatrix4fv(at_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow->shadowMatrix()));
        // A map of 2048 texels gives a step of 1 / 2048. Texels of 0.05 m move the lookup 0.075 m
        // along the normal. A reach of 100 m fades the shadows out from 80 to 100 m, so at 90 m a
        // fully shaded point still gets half the sun.
        glUniform4f(at_.shadowParameters, 1.0f / static_cast<float>(shadow->size()),
                    1.5f * shadow->texelSize(), 0.8f * shadow->reach(), shadow->reach());
        // The shader divides by this count, so it must be at least 1.
        glUniform1i(at_.shadowTaps, lighting.shadowTaps);
    }
}

} // namespace hb
