#pragma once

#include "platform/core/Color.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/FogSettings.hpp"

namespace hb {

// A scene's look: ambient light, fog and sky. One object of a scene carries it; the one in the
// active scene applies (else the first enabled one; without any, the renderer's defaults).
class RenderSettings : public ListedBehaviour<RenderSettings> {
    HB_BEHAVIOUR(RenderSettings, Behaviour)

public:
    static RenderSettings* active();

    Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
    bool fog = false;
    FogSettings::Mode fogMode = FogSettings::Mode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f; // metres, linear fog
    float fogEndDistance = 300.0f;
    Color skyZenith{0.23f, 0.45f, 0.82f, 1.0f};
    Color skyHorizon{0.68f, 0.8f, 0.92f, 1.0f};
    Color skyGround{0.37f, 0.36f, 0.34f, 1.0f};
    float sunSize = 2.0f; // degrees; 0 draws no sun disc

    FogSettings fogSettings() const;
};

} // namespace hb
