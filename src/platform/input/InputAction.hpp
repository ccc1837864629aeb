#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hb {

// What the player asks the truck and the game to do, whichever key or gamepad button asks it.
// Keys are bound to actions by data (the project settings, overridden from the store).
enum class InputAction { Gas, Reverse, Left, Right, Brake, Horn, Lights, Camera, Pause, Reset, Map, Count };

inline constexpr std::size_t inputActionCount = static_cast<std::size_t>(InputAction::Count);

// "gas", "reverse", "left", "right", "brake", "horn", "lights", "camera", "pause", "reset", "map".
std::string_view inputActionName(InputAction action);
// Case-insensitive; empty for a name that is no action.
std::optional<InputAction> inputActionFromName(std::string_view name);

} // namespace hb
