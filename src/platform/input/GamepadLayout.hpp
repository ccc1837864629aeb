#pragma once

#include "platform/input/GamepadControl.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputAxis.hpp"

#include <optional>
#include <span>

namespace hb {

// How the game reads a gamepad: the left stick steers, the right trigger is gas and the left one
// reverse; by default the face buttons brake, sound the horn, switch the lights and the camera, Start
// pauses and the pad's left and right steer (the player may bind the buttons otherwise).
namespace gamepadLayout {

// Pushed past this, a stick or trigger also holds its action, for code that reads only buttons.
inline constexpr float pushThreshold = 0.5f;

struct AxisPush {
    GamepadAxis axis;
    float direction; // −1 or +1
    InputAction action;
};

// The button an action has until the player binds another.
std::optional<GamepadButton> defaultButton(InputAction action);
std::span<const AxisPush> axisPushes();
GamepadAxis sourceOf(InputAxis axis);
// A worn stick rarely rests at exactly zero: small values read as zero, the rest is rescaled to 0..1.
float withDeadZone(GamepadAxis axis, float value);

} // namespace gamepadLayout
} // namespace hb
