/*
 * Translates gamepad axes and buttons to their script names and back through two tables whose
 * positions are the enum values.
 */
#include "platform/input/GamepadControl.hpp"

#include "platform/input/internal/NameMatch.hpp"

#include <array>

namespace hb {
namespace {

// The order must follow GamepadAxis, since a lookup casts the enum straight to an index; a swapped
// pair would still compile and give wrong names.
constexpr std::array<std::string_view, gamepadAxisCount> axisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};
constexpr std::array<std::string_view, gamepadButtonCount> buttonNames{
    "South",      "East",         "West",          "North",  "Back",     "Guide",    "Start",     "LeftStick",
    "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};

} // namespace

std::string_view gamepadAxisName(GamepadAxis axis) {
    return axisNames[static_cast<std::size_t>(axis)];
}

std::string_view gamepadButtonName(GamepadButton button) {
    return buttonNames[static_cast<std::size_t>(button)];
}

// A match's position is cast back to the enum: "RightX" stands at index 2, the value of
// GamepadAxis::RightX. An unknown name stays empty.
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name) {
    const auto index = findName(axisNames, name);
    return index ? std::optional(static_cast<GamepadAxis>(*index)) : std::nullopt;
}

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
    const auto index = findName(buttonNames, name);
    return index ? std::optional(static_cast<GamepadButton>(*index)) : std::nullopt;
}

} // namespace hb
