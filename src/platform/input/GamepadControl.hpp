#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hb {

// The controls of a gamepad in the standard layout (face buttons named by position: South is the
// bottom one). Sticks read −1..1 (+Y down), triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

inline constexpr std::size_t gamepadAxisCount = static_cast<std::size_t>(GamepadAxis::Count);
inline constexpr std::size_t gamepadButtonCount = static_cast<std::size_t>(GamepadButton::Count);

// Names as scenario scripts write them: "LeftX", "RightTrigger", "South", "Start", "DPadLeft".
std::string_view gamepadAxisName(GamepadAxis axis);
std::string_view gamepadButtonName(GamepadButton button);
// Case-insensitive; empty for a name that is no control.
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name);
std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);

} // namespace hb
