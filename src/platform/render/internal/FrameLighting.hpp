#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/internal/Frustum.hpp"

#include <array>

namespace hb {

class ShadowMap;

// The light of one view, worked out once for every shader that draws it: colours in linear light,
// the lamps nearest the camera that reach into the view, the fog, the sun's shadow map.
struct FrameLighting {
    static constexpr int kMaxPointLights = 8;
    static constexpr int kMaxSpotLights = 4;

    glm::vec3 cameraPosition{0.0f};
    glm::vec3 ambient{0.0f};
    glm::vec3 towardSun{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColour{0.0f};
    glm::vec3 sunGlow{0.0f}; // what the haze takes on looking toward the sun
    float time = 0.0f;       // seconds, for what moves (wind, water, clouds)
    FogSettings fog;         // colour in linear light
    SkyGradient sky;         // colours in linear light

    int pointCount = 0;
    std::array<glm::vec4, kMaxPointLights> pointPositionRange{};
    std::array<glm::vec3, kMaxPointLights> pointColour{};
    int spotCount = 0;
    std::array<glm::vec4, kMaxSpotLights> spotPositionRange{};
    std::array<glm::vec3, kMaxSpotLights> spotColour{};
    std::array<glm::vec4, kMaxSpotLights> spotDirectionCos{}; // direction, cosine of the outer half angle
    std::array<float, kMaxSpotLights> spotInnerCos{};
    std::array<glm::vec2, kMaxSpotLights>
        spotBeam{}; // a beam's half height and width as tangents; 0: a spot light

    const ShadowMap* shadow = nullptr; // null: no sun shadows
    int shadowTaps = 1;                // 1: hard-ish edges; 4: soft

    // At most `lampLimit` lamps in all: the spot lights (headlights) first, then the point lights.
    static FrameLighting of(const RenderFrame& frame, const Frustum& view, int lampLimit);
};

} // namespace hb
