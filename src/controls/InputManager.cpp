#include "controls/InputManager.hpp"

#include "controls/TiltSensor.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "player/GameSettings.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace hb {

HB_DEFINE_BEHAVIOUR(InputManager) {
    type.field("steeringWheel", &InputManager::steeringWheel);
    type.method("doKeyboardInput", &InputManager::doKeyboardInput);
}

namespace {

using controlType = GameSettings::controlType;

constexpr float rollSmoothTime = 0.1f;

// Target steering of a device rolled by degrees: gentle up to 25 degrees, full at 42.
float tiltTarget(float degrees) {
    const float target = std::abs(degrees) > 25.0f ? degrees / -42.0f : degrees / -75.0f;
    return math::clamp(target, -1.0f, 1.0f);
}

float buttonTarget() {
    if (InputManager::leftButton == InputManager::rightButton) {
        return 0;
    }
    return InputManager::leftButton ? -1.0f : 1.0f;
}

} // namespace

void InputManager::SetButton(std::string_view name, bool value) {
    static const std::array<std::pair<std::string_view, bool*>, 8> flags{{
        {"Gas Pedal", &gasPedal},
        {"Reverse Pedal", &reversePedal},
        {"Left", &leftButton},
        {"Right", &rightButton},
        {"Horn", &horn},
        {"Switch Camera", &switchCamera},
        {"Refresh", &refresh},
        {"Front lights", &frontLights},
    }};
    if (name == "Brake") {
        handBrake = value ? 1.0f : 0.0f;
        return;
    }
    for (const auto& [flagName, flag] : flags) {
        if (flagName == name) {
            *flag = value;
            return;
        }
    }
}

void InputManager::refreshButtonValues() {
    gasPedal = false;
    reversePedal = false;
    leftButton = false;
    rightButton = false;
    switchCamera = false;
    horn = false;
    refresh = false;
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

void InputManager::clearControlState() {
    refreshButtonValues();
    handBrake = 0;
    pause = false;
    frontLights = false;
    roll = 0;
    forward = 0;
    reverse = 0;
}

void InputManager::doKeyboardInput() {
    const std::array<std::pair<Key, bool*>, 4> keys{{
        {Key::W, &gasPedal},
        {Key::S, &reversePedal},
        {Key::A, &leftButton},
        {Key::D, &rightButton},
    }};
    for (const auto& [key, flag] : keys) {
        if (Input::getKey(key)) {
            *flag = true;
        } else if (Input::getKeyUp(key)) {
            *flag = false;
        }
    }
}

// Cleared when the scene is created rather than on the first frame, so that a night level's truck,
// which switches its headlights on in its own first frame, always comes after.
void InputManager::awake() {
    pause = false;
    frontLights = false;
}

void InputManager::update() {
    doKeyboardInput();
    forward = gasPedal ? 1.0f : 0.0f;
    reverse = reversePedal ? 1.0f : 0.0f;

    const controlType type = GameSettings::getControlType();
    if (type == controlType::SWheel) {
        turnWheelFromButtons();
    }
    mRoll = buttonTarget();
    const bool tilting = type == controlType::Gyro && TiltSensor::enabled();
    if (tilting) {
        mRoll = tiltTarget(getGyroRoll());
    }
    if (Input::touchCount() == 0) {
        refreshButtonValues();
    }
    if (type == controlType::LRButtons || tilting) {
        roll = math::smoothDamp(roll, mRoll, rollVelocity, rollSmoothTime, Time::deltaTime());
    }
}

void InputManager::turnWheelFromButtons() {
    SteeringWheel* wheel = steeringWheel.get();
    if (wheel == nullptr) {
        if (!reportedMissingWheel) {
            Log::error("InputManager on \"" + gameObject().name() +
                       "\": steering-wheel mode needs its steeringWheel, which is not set");
            reportedMissingWheel = true;
        }
        return;
    }
    if (leftButton != rightButton) {
        wheel->setAngle(leftButton ? -wheel->maxAngle : wheel->maxAngle);
    } else if (!wheel->wheeling()) {
        wheel->setAngle(0);
    }
}

} // namespace hb
