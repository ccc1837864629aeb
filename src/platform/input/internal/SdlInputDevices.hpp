#pragma once

#include "platform/core/Math.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_sensor.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace hb {

// The gamepads and the accelerometer as SDL opens them. Gamepads are opened when SDL reports them
// plugged in (also for those plugged in before the start) and closed when unplugged.
class SdlInputDevices {
public:
    // Starts SDL's gamepad and sensor subsystems, adds the extra gamepad mappings of the file (if it
    // exists; see GamepadMappings) to SDL's own and opens the first accelerometer, if any.
    explicit SdlInputDevices(const std::filesystem::path& extraMappings);
    ~SdlInputDevices();
    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    // The pad's id for later events; empty (with an error logged) when it cannot be opened.
    std::optional<std::int32_t> openGamepad(int deviceIndex);
    void closeGamepad(std::int32_t id);
    // In units of gravity along the screen's axes; empty on a device without an accelerometer.
    std::optional<Vec3> acceleration() const;

private:
    std::map<std::int32_t, SDL_GameController*> gamepads_;
    SDL_Sensor* accelerometer_ = nullptr;
    bool started_ = false;
};

} // namespace hb
