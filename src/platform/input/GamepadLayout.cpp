/*
 * Holds the fixed tables that tie gamepad controls to game actions and axes, and the dead zone
 * filter for raw axis values.
 */
#include "platform/input/GamepadLayout.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace hb::gamepadLayout {
namespace {

struct ButtonAction {
    GamepadButton button;
    InputAction action;
};

// Gas and Reverse have no entry, so defaultButton returns empty for them; they come from the
// triggers in the pushes table.
constexpr std::array<ButtonAction, 9> buttonActions{{
    {GamepadButton::South, InputAction::Brake},
    {GamepadButton::West, InputAction::Horn},
    {GamepadButton::East, InputAction::Lights},
    {GamepadButton::North, InputAction::Camera},
    {GamepadButton::Start, InputAction::Pause},
    {GamepadButton::DPadUp, InputAction::Reset},
    {GamepadButton::Back, InputAction::Map},
    {GamepadButton::DPadLeft, InputAction::Left},
    {GamepadButton::DPadRight, InputAction::Right},
}};

// One stick axis serves two actions, told apart by the sign of the direction.
constexpr std::array<AxisPush, 4> pushes{{
    {GamepadAxis::LeftX, -1.0f, InputAction::Left},
    {GamepadAxis::LeftX, 1.0f, InputAction::Right},
    {GamepadAxis::RightTrigger, 1.0f, InputAction::Gas},
    {GamepadAxis::LeftTrigger, 1.0f, InputAction::Reverse},
}};

// Indexed by the value of InputAxis, so the entries must keep that enum's order.
constexpr std::array<GamepadAxis, inputAxisCount> axisSources{
    GamepadAxis::LeftX,
    GamepadAxis::RightTrigger,
    GamepadAxis::LeftTrigger,
};

constexpr float stickDeadZone = 0.15f;
constexpr float triggerDeadZone = 0.05f;

} // namespace

std::optional<GamepadButton> defaultButton(InputAction action) {
    for (const ButtonAction& entry : buttonActions) {
        if (entry.action == action) {
            return entry.button;
        }
    }
    return std::nullopt;
}

std::span<const AxisPush> axisPushes() {
    return pushes;
}

GamepadAxis sourceOf(InputAxis axis) {
    return axisSources[static_cast<std::size_t>(axis)];
}

float withDeadZone(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    const float deadZone = trigger ? triggerDeadZone : stickDeadZone;
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone) {
        return 0.0f;
    }
    // Subtracting the dead zone first lets the output grow from zero instead of jumping at the
    // edge: a stick at -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and copysign makes it -0.5. The
    // min caps inputs whose magnitude exceeds 1.
    return std::copysign(std::min(1.0f, (magnitude - deadZone) / (1.0f - deadZone)), value);
}

} // namespace hb::gamepadLayout
