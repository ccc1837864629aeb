#pragma once

#include "platform/core/FieldInfo.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "vehicle/Speed.hpp"

#include <string_view>
#include <vector>

namespace hb {

// The truck's lights and effects: brake lights and their glowing surface, the headlight with its
// projector, exhaust smoke while pulling away and road dust off the road at speed.
class TruckEffects {
public:
    static constexpr float dayHeadlightReach = 16.0f; // m

    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(std::vector<Handle<Light>>, backLights, {});
        HB_FIELD(Handle<GameObject>, frontLight, {});          // carries the headlight projector
        HB_FIELD(Handle<MeshRenderer>, backLightMaterial, {}); // the brake lights' glowing surface
        HB_FIELD(Handle<ParticleSystem>, smoke, {});
        HB_FIELD(Handle<ParticleSystem>, smokeExtra, {}); // optional second exhaust
        HB_FIELD(Handle<ParticleSystem>, roadParticle, {});
        HB_FIELD(Handle<ParticleSystem>, trailerRoadParticle, {}); // optional; switched by the trailer
        HB_FIELD(MilesPerHour, smokeSpeedLimit, MilesPerHour{20}); // below it smoke may show, above it dust
    };
    struct State {
        // The dust trail's emission switch, taken over when the trailer breaks away.
        Handle<ParticleSystem> roadEffectEmission;
    };

    // At start-up: brake lights dark, no smoke, no dust.
    void switchOff();
    // The headlight on with its projector; by day it reaches dayHeadlightReach, at night it keeps its
    // reach. True at night.
    bool setupHeadlight(bool night);
    // Brake-light strength: every back light's intensity, and the glow of their surface.
    void setBackLights(float lightIntensity, float glow);
    // Below the smoke limit the exhaust follows the throttle and the dust goes; above it the exhaust
    // stops and the dust shows off the road, unless a trailer's dust shows instead.
    void update(MilesPerHour speed, float throttle, std::string_view groundLayer, bool trailerDust);

    Tuning tuning;
    State state;

private:
    void setSmoke(bool emitting);
};

} // namespace hb
