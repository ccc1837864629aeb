#pragma once

#include "player/PlayerOptions.hpp"

namespace hb::steeringResponse {

using Steering = PlayerOptions::Steering;

// The keyboard's full steering travel takes this long at sensitivity 1.
inline constexpr float keyboardSmoothTime = 0.1f;
// Tilting the device this far steers fully (at sensitivity 1).
inline constexpr float fullTiltDegrees = 42.0f;

// |value| up to deadZone reads as 0; the rest of 0..1 is stretched back over 0..1, sign kept.
float withDeadZone(float value, float deadZone);
// Seconds the keyboard's steering takes to settle on its target.
float keyboardTime(Steering steering);
// The steering a gamepad stick deflected by `deflection` (−1..1) asks for, −1..1.
float stick(float deflection, Steering steering);
// The roll in degrees the tilt rules see for a device rolled by `degrees`.
float tilt(float degrees, Steering steering);

} // namespace hb::steeringResponse
