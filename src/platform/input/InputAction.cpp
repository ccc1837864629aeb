/*
 * Turns actions into names and back through one table, where an entry's position is the enum value
 * in both directions.
 */
#include "platform/input/InputAction.hpp"

#include "platform/input/internal/NameMatch.hpp"

#include <array>

namespace hb {
namespace {

// Must keep the order of InputAction: index 4 is both "brake" and Brake.
constexpr std::array<std::string_view, inputActionCount> actionNames{
    "gas", "reverse", "left", "right", "brake", "horn", "lights", "camera", "pause", "reset", "map",
};

} // namespace

std::string_view inputActionName(InputAction action) {
    return actionNames[static_cast<std::size_t>(action)];
}

std::optional<InputAction> inputActionFromName(std::string_view name) {
    const auto index = findName(actionNames, name);
    return index ? std::optional(static_cast<InputAction>(*index)) : std::nullopt;
}

} // namespace hb
