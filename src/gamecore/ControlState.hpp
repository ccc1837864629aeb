#pragma once

namespace hb {

// What the driver asks for: every input source (on-screen buttons and pedals, the wheel, the keyboard,
// the tilt sensor, the autopilot) writes it, the level scene's controller reads it every frame.
struct ControlState {
    bool gasPedal = false;
    bool reversePedal = false;
    bool leftButton = false;
    bool rightButton = false;
    float handBrake = 0; // 0 or 1
    bool horn = false;
    bool switchCamera = false;
    bool pause = false;
    bool refresh = false;
    bool frontLights = false;
    float roll = 0;    // -1 full left .. +1 full right
    float forward = 0; // 1 while the gas pedal is held
    float reverse = 0; // 1 while the reverse pedal is held
};

} // namespace hb
