#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hb {

// Analogue controls made of the gamepad's stick and triggers and the bound keys:
// Steer −1 (left) .. +1 (right), Gas and Reverse 0..1.
enum class InputAxis { Steer, Gas, Reverse, Count };

inline constexpr std::size_t inputAxisCount = static_cast<std::size_t>(InputAxis::Count);

// "steer", "gas", "reverse".
std::string_view inputAxisName(InputAxis axis);
// Case-insensitive; empty for a name that is no axis.
std::optional<InputAxis> inputAxisFromName(std::string_view name);

} // namespace hb
