/*
 * Runs the trailer behind its truck: wheel meshes follow their colliders each frame, brakes copy
 * the truck's pedal each physics step, and a repeating check switches the road dust. start finds
 * the truck among the parents, and the brake and dust code treats a missing truck as nothing to
 * do. When the joint breaks, the brakes let go at once, then two delayed calls first tell the rest
 * of the game and later switch the trailer off. The broken flag lives in the game core, so it is
 * shared by all trailers.
 */
#include "vehicle/TrailerController.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberFormat.hpp"
#include "platform/core/World.hpp"
#include "platform/render/Light.hpp"
#include "vehicle/TruckController.hpp"
#include "vehicle/WheelMesh.hpp"

namespace hb {

namespace {
constexpr float dustIntervalSeconds = 2.0f;
} // namespace

HB_DEFINE_BEHAVIOUR(TrailerController) {
    type.method("enableItems", &TrailerController::enableItems)
        .method("deleteCurrentItems", &TrailerController::deleteCurrentItems)
        .method("trailerBrokenEvent", &TrailerController::trailerBrokenEvent)
        .method("disableSelf", &TrailerController::disableSelf)
        .method("smokeEffect", &TrailerController::smokeEffect);
}

namespace {
// What the run remembers of the trailers, in the game core.
struct TrailerRun {
    bool broken = false;
};
} // namespace

bool& TrailerController::trailerBroken() {
    return GameCore::current().get<TrailerRun>().broken;
}

void TrailerController::start() {
    // The flag is shared through the game core, so a break left over from an earlier trailer has
    // to be cleared here.
    trailerBroken() = false;
    // The trailer is a child of the truck it is hitched to.
    currentVehicleController = getComponentInParent<TruckController>();
    invokeRepeating("smokeEffect", 0.0f, dustIntervalSeconds);
}

void TrailerController::update() {
    const std::size_t count = std::min(wheelTransforms.size(), wheelColliders.size());
    for (std::size_t i = 0; i < count; ++i) {
        alignWheelMesh(wheelColliders[i].get(), wheelTransforms[i].get());
    }
}

void TrailerController::fixedUpdate() {
    const TruckController* truck = currentVehicleController.get();
    // Zero is still written to the wheels once the trailer is loose or has no truck; otherwise
    // they would keep the last brake torque.
    const float pedal = hitched_ && truck != nullptr ? truck->inputs().brake : 0.0f;
    for (const Handle<WheelCollider>& wheel : wheelColliders) {
        if (wheel) {
            wheel->brakeTorque = pedal * brakeTorque;
        }
    }
}

void TrailerController::enableItems(int itemIndex) {
    cargo_.load(itemsList, itemIndex, gameObject());
}

void TrailerController::deleteCurrentItems() {
    cargo_.unload();
}

void TrailerController::onTriggerExit(Collider& other) {
    // A value comes back only when the exit changes the cargo share to report; other exits publish
    // nothing.
    if (std::optional<float> percent = cargo_.itemLeftVolume(other, tagName)) {
        GameCore::current().events.publish(CargoShareChanged{*percent});
    }
}

void TrailerController::smokeEffect() {
    TruckController* truck = currentVehicleController.get();
    if (truck == nullptr || !truck->effects.tuning.trailerRoadParticle) {
        return;
    }
    GameObject& dust = truck->effects.tuning.trailerRoadParticle->gameObject();
    // Dust needs both speed and a surface other than asphalt. The layer comes from the truck's own
    // ground check, so it can lag behind the road actually under the wheels.
    const bool show = truck->CurrentSpeed >= truck->effects.tuning.smokeSpeedLimit &&
                      truck->currentGroundLayer != TruckEngine::asphaltLayer;
    if (dust.activeSelf() != show) {
        dust.setActive(show);
    }
}

void TrailerController::onJointBreak(float breakForce) {
    Log::info("A joint has just been broken!, force: " + format::general(breakForce));
    trailerBroken() = true;
    hitched_ = false;
    for (Light* light : getComponentsInChildren<Light>(true)) {
        // A light sitting on the trailer's own object is spared, since destroying that object
        // would take the trailer with it before the delayed calls below.
        if (&light->gameObject() != &gameObject()) {
            destroy(light->gameObject());
        }
    }
    // The event comes 2 s after the break and the switch-off at 5 s, so listeners hear of it while
    // the trailer is still active.
    invoke("trailerBrokenEvent", brokenEventDelay);
    invoke("disableSelf", disableDelay);
}

void TrailerController::trailerBrokenEvent() {
    if (TruckController* truck = currentVehicleController.get();
        truck != nullptr && truck->effects.tuning.roadParticle) {
        // A reference into the truck's state, so the truck itself changes over to its own road
        // particles. The handle is replaced before emission is turned off, which makes the call
        // act on the new particle system and not the old one.
        Handle<ParticleSystem>& emission = truck->effects.state.roadEffectEmission;
        emission = truck->effects.tuning.roadParticle;
        emission->setEmissionEnabled(false);
    }
    GameCore::current().events.publish(TrailerBrokeOff{});
}

void TrailerController::disableSelf() {
    gameObject().setActive(false);
}

} // namespace hb
