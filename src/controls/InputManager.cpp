#include "controls/InputManager.hpp"

#include "controls/SteeringResponse.hpp"
#include "controls/TiltSensor.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "player/GameSettings.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace hb {

HB_DEFINE_BEHAVIOUR(InputManager) {
    type.method("doKeyboardInput", &InputManager::doKeyboardInput)
        .method("doActionKeys", &InputManager::doActionKeys);
}

namespace {

using controlType = GameSettings::controlType;

using SteeringInput = PlayerOptions::SteeringInput;

// Target steering of a device rolled by degrees: gentle up to 25 degrees, full at 42.
float tiltTarget(float degrees) {
    const float target = std::abs(degrees) > 25.0f ? degrees / -42.0f : degrees / -75.0f;
    return math::clamp(target, -1.0f, 1.0f);
}

float buttonTarget(const ControlState& controls) {
    if (controls.leftButton == controls.rightButton) {
        return 0;
    }
    return controls.leftButton ? -1.0f : 1.0f;
}

} // namespace

ControlState& InputManager::controls() {
    return GameCore::current().controls;
}

namespace {

// The on/off flags of the on-screen controls, by the control's object name; the brake is an axis.
bool ControlState::*buttonFlag(std::string_view name) {
    static const std::array<std::pair<std::string_view, bool ControlState::*>, 8> flags{{
        {"Gas Pedal", &ControlState::gasPedal},
        {"Reverse Pedal", &ControlState::reversePedal},
        {"Left", &ControlState::leftButton},
        {"Right", &ControlState::rightButton},
        {"Horn", &ControlState::horn},
        {"Switch Camera", &ControlState::switchCamera},
        {"Refresh", &ControlState::refresh},
        {"Front lights", &ControlState::frontLights},
    }};
    for (const auto& [flagName, flag] : flags) {
        if (flagName == name) {
            return flag;
        }
    }
    return nullptr;
}

constexpr std::string_view brakeButton = "Brake";

} // namespace

void InputManager::SetButton(std::string_view name, bool value) {
    ControlState& state = controls();
    if (name == brakeButton) {
        state.handBrake = value ? 1.0f : 0.0f;
    } else if (bool ControlState::*flag = buttonFlag(name)) {
        state.*flag = value;
    }
}

std::optional<bool> InputManager::buttonValue(std::string_view name) {
    const ControlState& state = controls();
    if (name == brakeButton) {
        return state.handBrake > 0.0f;
    }
    if (bool ControlState::*flag = buttonFlag(name)) {
        return state.*flag;
    }
    return std::nullopt;
}

void InputManager::refreshButtonValues() {
    ControlState& state = controls();
    state.gasPedal = false;
    state.reversePedal = false;
    state.leftButton = false;
    state.rightButton = false;
    state.switchCamera = false;
    state.horn = false;
    state.refresh = false;
}

float InputManager::getGyroRoll() {
    float degrees = TiltSensor::rollAngle();
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

void InputManager::doKeyboardInput() {
    static const std::array<std::pair<InputAction, bool ControlState::*>, 4> actions{{
        {InputAction::Gas, &ControlState::gasPedal},
        {InputAction::Reverse, &ControlState::reversePedal},
        {InputAction::Left, &ControlState::leftButton},
        {InputAction::Right, &ControlState::rightButton},
    }};
    ControlState& state = controls();
    for (const auto& [action, flag] : actions) {
        if (Input::getButton(action)) {
            state.*flag = true;
        } else if (Input::getButtonUp(action)) {
            state.*flag = false;
        }
    }
}

namespace {

// Held while the action's key is, let go in the frame it is released: a finger on the button does the
// same, and either can let go of what the other holds.
template <class Flag>
void followHeld(InputAction action, Flag& flag, Flag held, Flag released) {
    if (Input::getButton(action)) {
        flag = held;
    } else if (Input::getButtonUp(action)) {
        flag = released;
    }
}

// A request for one frame per press, taken back in the next frame unless a touch button holds it.
void askOnce(InputAction action, bool& flag, bool& askedByKey) {
    if (Input::getButtonDown(action)) {
        flag = true;
        askedByKey = true;
    } else if (askedByKey) {
        flag = false;
        askedByKey = false;
    }
}

} // namespace

void InputManager::doActionKeys() {
    ControlState& state = controls();
    followHeld(InputAction::Brake, state.handBrake, 1.0f, 0.0f);
    followHeld(InputAction::Horn, state.horn, true, false);
    if (Input::getButtonDown(InputAction::Lights)) {
        state.frontLights = !state.frontLights;
    }
    askOnce(InputAction::Camera, state.switchCamera, cameraAskedByKey);
    askOnce(InputAction::Reset, state.refresh, resetAskedByKey);
}

// Cleared when the scene is created rather than on the first frame, so that a night level's truck,
// which switches its headlights on in its own first frame, always comes after. A level's keys are the
// ones stored now, also when something other than the settings page changed them.
void InputManager::awake() {
    controls().pause = false;
    controls().frontLights = false;
    smoothedRoll = controls().roll;
    if (InputSystem* input = InputSystem::current()) {
        input->reloadBindings();
    }
}

void InputManager::update() {
    doKeyboardInput();
    ControlState& state = controls();
    state.forward = state.gasPedal ? 1.0f : 0.0f;
    state.reverse = state.reversePedal ? 1.0f : 0.0f;

    // A gamepad's stick steers as far as it is pushed, whatever the control type.
    const float stick = steeringResponse::stick(Input::getGamepadAxis(GamepadAxis::LeftX),
                                                PlayerOptions::steering(SteeringInput::Stick));
    const controlType type = GameSettings::getControlType();
    if (type == controlType::SWheel) {
        turnWheel(stick);
    }
    mRoll = buttonTarget(state);
    const bool tilting = type == controlType::Gyro && TiltSensor::enabled();
    if (tilting) {
        mRoll =
            tiltTarget(steeringResponse::tilt(getGyroRoll(), PlayerOptions::steering(SteeringInput::Tilt)));
    }
    if (Input::touchCount() == 0) {
        refreshButtonValues();
    }
    // After the clearing, so that the readers see a key's flag whether they run before this or after.
    doActionKeys();
    if (type == controlType::SWheel) {
        smoothedRoll = state.roll; // the wheel writes roll; buttons mode goes on from there
        return;
    }
    if (stick != 0.0f) {
        state.roll = smoothedRoll = stick;
        rollVelocity = 0;
    } else if (type == controlType::LRButtons || tilting) {
        const PlayerOptions::Steering keyboard = PlayerOptions::steering(SteeringInput::Keyboard);
        const float time =
            tilting ? steeringResponse::keyboardSmoothTime : steeringResponse::keyboardTime(keyboard);
        smoothedRoll = math::smoothDamp(smoothedRoll, mRoll, rollVelocity, time, Time::deltaTime());
        state.roll = tilting ? smoothedRoll : steeringResponse::withDeadZone(smoothedRoll, keyboard.deadZone);
    }
}

void InputManager::turnWheel(float stick) {
    SteeringWheel* wheel = steeringWheel.get();
    if (wheel == nullptr) {
        if (!reportedMissingWheel) {
            Log::error("InputManager on \"" + gameObject().name() +
                       "\": steering-wheel mode needs its steeringWheel, which is not set");
            reportedMissingWheel = true;
        }
        return;
    }
    const ControlState& state = controls();
    if (stick != 0.0f) {
        wheel->setAngle(stick * wheel->maxAngle);
    } else if (state.leftButton != state.rightButton) {
        wheel->setAngle(state.leftButton ? -wheel->maxAngle : wheel->maxAngle);
    } else if (!wheel->wheeling()) {
        wheel->setAngle(0);
    }
}

} // namespace hb
