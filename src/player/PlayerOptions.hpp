#pragma once

#include <string_view>

namespace hb {

// The options a player of driving games expects beyond those of the settings screen: volumes,
// steering response, camera distance and render scale. Each is kept in the preference store and takes
// effect the moment it is set; load() reads them all at the start of a run. Values outside an option's
// range are clamped when set, and a stored value outside it reads as the default. The settings page
// drives these through the setters; the key bindings are the input system's (InputSystem::rebind,
// captureKey, resetBindings).
//
// | option                 | store key                      | range      | default |
// |------------------------|--------------------------------|------------|---------|
// | master volume          | "volume_master"                | 0..1       | 1       |
// | music volume           | "volume_music"                 | 0..1       | 1       |
// | effects volume         | "volume_effects"               | 0..1       | 1       |
// | steering sensitivity   | "steering_<input>_sensitivity" | 0.5..2     | 1       |
// | steering dead zone     | "steering_<input>_deadzone"    | 0..0.5     | 0 (stick 0.15) |
// | camera distance        | "camera_distance"              | 0.6..1.6   | 1       |
// | render scale           | "render_scale"                 | 0.5..1     | 1       |
//
// <input> is "keyboard", "stick" or "tilt".
class PlayerOptions {
public:
    struct Range {
        float min;
        float max;
        float defaultValue;
    };

    enum class Volume { Master, Music, Effects };
    // 0 silent .. 1 full.
    static float volume(Volume which);
    static void setVolume(Volume which, float volume);
    static Range volumeRange();

    // How steering answers each input. Sensitivity 1 and dead zone 0 steer as the controls always did.
    // - keyboard: the steering moves towards full lock in 0.1 s / sensitivity; a dead zone (a share of
    //   full lock) ignores the first part of that travel, so a short tap does not turn the wheels.
    // - stick: deflection inside the dead zone reads as none; past it, the response curve rises as
    //   deflection^(1 / sensitivity), so a higher sensitivity turns harder near the centre; full
    //   deflection is always full lock.
    // - tilt: the device's roll is taken as roll × sensitivity (full lock at 42° / sensitivity); the
    //   dead zone is a share of those 42° that reads as level.
    enum class SteeringInput { Keyboard, Stick, Tilt };
    struct Steering {
        float sensitivity = 1.0f;
        float deadZone = 0.0f;
    };
    static Steering steering(SteeringInput input);
    static void setSteering(SteeringInput input, Steering steering);
    static Range sensitivityRange();
    static Range deadZoneRange(SteeringInput input);

    // The chase camera's distance and height behind the truck, as a factor of the truck's own.
    static float cameraDistance();
    static void setCameraDistance(float factor);
    static Range cameraDistanceRange();

    // The share of the screen's pixels the 3D picture is drawn with; the UI stays sharp.
    static float renderScale();
    static void setRenderScale(float share);
    static Range renderScaleRange();

    // Every option from the store, applied: each new game core (a run of the application) does this.
    static void load();

    static std::string_view nameOf(SteeringInput input); // "keyboard", "stick", "tilt"
};

} // namespace hb
