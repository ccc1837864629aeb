/*
 * Owns the SDL handles of the gamepads and the accelerometer. The constructor starts the
 * subsystems before it adds mappings or opens the sensor, and the destructor closes the handles
 * before it quits the subsystems. In between, gamepads come and go through openGamepad and
 * closeGamepad, kept in a map by SDL's instance id.
 */
#include "platform/input/internal/SdlInputDevices.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/internal/DeviceAcceleration.hpp"
#include "platform/input/internal/GamepadMappings.hpp"

#include <SDL.h>
#include <string>

namespace hb {
namespace {

constexpr Uint32 subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

ScreenOrientation screenOrientation() {
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return ScreenOrientation::PortraitFlipped;
    case SDL_ORIENTATION_LANDSCAPE:
        return ScreenOrientation::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return ScreenOrientation::LandscapeFlipped;
    // An unknown orientation counts as portrait too, which leaves the axes unturned.
    default:
        return ScreenOrientation::Portrait;
    }
}

SDL_Sensor* openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
                return sensor;
            }
            // The loop goes on after a failure, so a second accelerometer still gets its chance.
            Log::warning(std::string("the accelerometer cannot be opened: ") + SDL_GetError());
        }
    }
    return nullptr;
}

} // namespace

SdlInputDevices::SdlInputDevices(const std::filesystem::path& extraMappings) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        Log::error(std::string("gamepads and sensors are unavailable: ") + SDL_GetError());
        // started_ stays false, so the destructor does not quit subsystems whose start failed.
        return;
    }
    started_ = true;
    if (!extraMappings.empty()) {
        addGamepadMappings(extraMappings);
    }
    accelerometer_ = openAccelerometer();
}

SdlInputDevices::~SdlInputDevices() {
    for (const auto& [id, gamepad] : gamepads_) {
        SDL_GameControllerClose(gamepad);
    }
    if (accelerometer_ != nullptr) {
        SDL_SensorClose(accelerometer_);
    }
    if (started_) {
        SDL_QuitSubSystem(subsystems);
    }
}

std::optional<std::int32_t> SdlInputDevices::openGamepad(int deviceIndex) {
    // A device index is only a place in SDL's current list and can shift as pads come and go. The
    // instance id stays with the pad while it is connected.
    const SDL_JoystickID known = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts how often a controller is opened, so opening a known pad again would call for a
    // second close.
    if (gamepads_.contains(known)) {
        return known;
    }
    SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
    if (gamepad == nullptr) {
        Log::error("gamepad " + std::to_string(deviceIndex) + " cannot be opened: " + SDL_GetError());
        return std::nullopt;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad));
    gamepads_[id] = gamepad;
    // SDL may have no name for a pad and return null, which must not reach std::string.
    const char* name = SDL_GameControllerName(gamepad);
    Log::info(std::string("gamepad plugged in: ") + (name != nullptr ? name : "unnamed"));
    return id;
}

void SdlInputDevices::closeGamepad(std::int32_t id) {
    const auto found = gamepads_.find(id);
    if (found != gamepads_.end()) {
        SDL_GameControllerClose(found->second);
        gamepads_.erase(found);
        Log::info("gamepad unplugged");
    }
}

std::optional<Vec3> SdlInputDevices::acceleration() const {
    if (accelerometer_ == nullptr) {
        return std::nullopt;
    }
    float values[3] = {0.0f, 0.0f, 0.0f};
    if (SDL_SensorGetData(accelerometer_, values, 3) != 0) {
        return std::nullopt;
    }
    // The orientation is asked for at each reading, since the device can be turned at any time.
    return deviceAcceleration({values[0], values[1], values[2]}, screenOrientation());
}

} // namespace hb
