/*
 * Collects steering and throttle from button handlers, the on-screen wheel or the device's tilt,
 * and hands them to the truck on each update(). The handlers store a value that holds until
 * another handler or the layout's own steering replaces it. start() launches a routine that picks
 * the layout after a short delay and looks for the truck at the end of a frame; until it has
 * finished, update() does nothing. Wheel and tilt overwrite SteerInput on every update, while the
 * arrows leave it to Steer() and SteerRelease().
 */
#include "vehicle/TruckInput.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

namespace {

constexpr float startUpDelay = 0.03f; // s, before the layout is chosen
constexpr float brakeLightIntensity = 1.0f;
constexpr float brakeLightGlow = 0.1f;

// These values are the numbers kept in the preferences, so changing their order would change what
// a stored choice means.
enum Layout { Arrows = 0, Wheel = 1, Tilt = 2 };

void setActive(const Handle<GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

HB_DEFINE_BEHAVIOUR(TruckInput) {
    type.method("Throttle", &TruckInput::Throttle)
        .method("Brake", &TruckInput::Brake)
        .method("Throttle_Brake_Ralease", &TruckInput::Throttle_Brake_Ralease)
        .method("Steer", &TruckInput::Steer)
        .method("SteerRelease", &TruckInput::SteerRelease)
        .method("ResetAxes", &TruckInput::ResetAxes)
        .method("ToggleHelper", &TruckInput::ToggleHelper)
        .method("ToggleReverse", &TruckInput::ToggleReverse)
        .method("ChangeCamera", &TruckInput::ChangeCamera);
}

void TruckInput::start() {
    startRoutine(startUp());
}

Routine TruckInput::startUp() {
    co_await seconds(startUpDelay);
    chooseLayout();
    // The level's truck is spawned by then.
    co_await endOfFrame();
    camSwitch = findObjectOfType<CameraSwitcher>();
    GameObject* player = GameObject::findWithTag("Player");
    truckController = player != nullptr ? player->getComponent<TruckController>() : nullptr;
    // Set even when no truck was found: update() then still smooths the tilt and skips only the
    // call to Move().
    started_ = true;
    if (truckController) {
        reverseAlarm = truckController->reverseAlram;
    }
}

void TruckInput::chooseLayout() {
    controllType_ = Arrows;
    switch (PreferenceStore::current().getIntWithin(layoutKey, Arrows, Tilt, Arrows)) {
    case Arrows:
        setActive(arrowControlls, true);
        setActive(steeringWheelControll, false);
        break;
    case Wheel:
        setActive(arrowControlls, false);
        setActive(steeringWheelControll, true);
        controllType_ = Wheel;
        break;
    // Both control groups are hidden, since steering comes from the device itself.
    case Tilt:
        setActive(arrowControlls, false);
        setActive(steeringWheelControll, false);
        controllType_ = Tilt;
        break;
    }
}

void TruckInput::update() {
    if (!started_) {
        return;
    }
    // The share of the remaining gap closed in this frame: 0.025 s with a smoothing of 0.5 s gives
    // 0.05. The clamp keeps a frame longer than accelSmooth from overshooting the target.
    const float weight = math::clamp01(Time::deltaTime() / accelSmooth);
    curAc = math::lerp(curAc, Input::acceleration() - zeroAc, weight);
    // With a sensibility of 10, a sideways tilt of 0.05 steers half way and 0.1 or more steers
    // fully.
    GetAxisH = math::clamp(accelSensibility * curAc.x, -1.0f, 1.0f);
    if (controllType_ == Wheel && SW) {
        SteerInput = SW->angle() / SW->maxAngle;
    } else if (controllType_ == Tilt) {
        SteerInput = GetAxisH;
    }
    if (TruckController* truck = truckController.get()) {
        truck->Move(SteerInput, ThrottleInput, BrakeInput);
    }
}

void TruckInput::Throttle() {
    ThrottleInput = 1;
}

// Braking shares ThrottleInput with driving forward, so the later press wins and BrakeInput stays
// as it was. The back lights lit here are darkened again in Throttle_Brake_Ralease().
void TruckInput::Brake() {
    ThrottleInput = -1;
    if (truckController) {
        truckController->setBackLights(brakeLightIntensity, brakeLightGlow);
    }
}

void TruckInput::Throttle_Brake_Ralease() {
    ThrottleInput = 0;
    if (truckController) {
        truckController->setBackLights(0.0f, 0.0f);
    }
}

void TruckInput::Steer(bool left) {
    SteerInput = left ? -1.0f : 1.0f;
}

void TruckInput::SteerRelease() {
    SteerInput = 0;
}

// Clearing curAc makes the steering level at once; otherwise the old tilt would fade out over the
// following updates.
void TruckInput::ResetAxes() {
    zeroAc = Input::acceleration();
    curAc = Vec3{0.0f};
}

void TruckInput::ToggleHelper() {
    if (helperArrow) {
        helperArrow->setActive(!helperArrow->activeSelf());
    }
}

void TruckInput::ToggleReverse() {
    ReverseGear = !ReverseGear;
}

void TruckInput::ChangeCamera() {
    if (camSwitch) {
        camSwitch->nextCamera();
    }
}

} // namespace hb
