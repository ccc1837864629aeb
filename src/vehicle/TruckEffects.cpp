/*
 * Turns the truck's lights and particle effects on and off through the handles in tuning, and an
 * empty handle is simply passed over. In update() the speed picks one of two cases first: below
 * the limit the throttle decides the smoke, otherwise the ground layer decides the dust. Smoke is
 * switched by its emission flag, dust by activating or deactivating its whole game object.
 */
#include "vehicle/TruckEffects.hpp"

#include "platform/render/Projector.hpp"
#include "vehicle/TruckEngine.hpp"

namespace hb {
namespace {
// Compares before writing, so repeated calls from update() do not set a state the object already
// has.
void setObjectActive(const Handle<ParticleSystem>& particles, bool active) {
    if (particles && particles->gameObject().activeSelf() != active) {
        particles->gameObject().setActive(active);
    }
}
} // namespace

void TruckEffects::switchOff() {
    setBackLights(0.0f, 0.0f);
    setSmoke(false);
    if (tuning.roadParticle) {
        tuning.roadParticle->gameObject().setActive(false);
    }
    if (tuning.trailerRoadParticle) {
        tuning.trailerRoadParticle->gameObject().setActive(false);
    }
}

bool TruckEffects::setupHeadlight(bool night) {
    GameObject* headlight = tuning.frontLight.get();
    if (headlight == nullptr) {
        return false;
    }
    headlight->setActive(true);
    Projector* projector = headlight->getComponent<Projector>();
    if (projector != nullptr) {
        projector->setEnabled(true);
        // Written by day only; a night call leaves the far plane as the projector has it.
        if (!night) {
            projector->farClipPlane = dayHeadlightReach;
        }
    }
    return night;
}

void TruckEffects::setBackLights(float lightIntensity, float glow) {
    for (const Handle<Light>& light : tuning.backLights) {
        if (light) {
            light->intensity = lightIntensity;
        }
    }
    if (MeshRenderer* surface = tuning.backLightMaterial.get()) {
        // The shared material is preferred; the renderer's own is the fallback when there is none.
        Material& material = surface->sharedMaterial ? *surface->sharedMaterial : surface->material;
        material.setFloat(Material::kIntensity, glow);
    }
}

void TruckEffects::update(MilesPerHour speed, float throttle, std::string_view groundLayer,
                          bool trailerDust) {
    // Exactly at the limit counts as fast. With a limit of 20, speed 19 and throttle 0.5 smoke,
    // while throttle 0 or -1 does not.
    if (speed < tuning.smokeSpeedLimit) {
        setSmoke(throttle > 0.0f);
        setObjectActive(tuning.roadParticle, false);
        return;
    }
    setSmoke(false);
    if (groundLayer == TruckEngine::asphaltLayer) {
        setObjectActive(tuning.roadParticle, false);
    } else if (!trailerDust) {
        setObjectActive(tuning.roadParticle, true);
    }
}

void TruckEffects::setSmoke(bool emitting) {
    for (ParticleSystem* exhaust : {tuning.smoke.get(), tuning.smokeExtra.get()}) {
        if (exhaust != nullptr && exhaust->emissionEnabled() != emitting) {
            exhaust->setEmissionEnabled(emitting);
        }
    }
}

} // namespace hb
