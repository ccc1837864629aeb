#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/DrawItem.hpp"
#include "platform/render/FogSettings.hpp"
#include "platform/render/ParticleBatch.hpp"
#include "platform/render/PointLight.hpp"
#include "platform/render/SkyGradient.hpp"
#include "platform/render/SpotLight.hpp"

#include <vector>

namespace hb {

// Everything one frame shows.
struct RenderFrame {
    CameraView camera;
    SkyGradient sky; // drawn when the camera clears to the sky
    DirectionalLight sun;
    glm::vec3 ambient{0.35f, 0.37f, 0.42f}; // light from all directions
    std::vector<PointLight> pointLights;    // the nearest few to the camera are used
    std::vector<SpotLight> spotLights;      // likewise
    FogSettings fog;
    std::vector<DrawItem> items;
    std::vector<ParticleBatch> particles;
    float time = 0.0f; // seconds; what moves by itself (clouds, water, wind in the trees) follows it
};

} // namespace hb
