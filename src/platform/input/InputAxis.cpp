/*
 * Converts axes to names and back by their position in one table.
 */
#include "platform/input/InputAxis.hpp"

#include "platform/input/internal/NameMatch.hpp"

#include <array>

namespace hb {
namespace {

// Must keep the order of InputAxis: index 2 is both "reverse" and Reverse.
constexpr std::array<std::string_view, inputAxisCount> axisNames{"steer", "gas", "reverse"};

} // namespace

std::string_view inputAxisName(InputAxis axis) {
    return axisNames[static_cast<std::size_t>(axis)];
}

std::optional<InputAxis> inputAxisFromName(std::string_view name) {
    const auto index = findName(axisNames, name);
    return index ? std::optional(static_cast<InputAxis>(*index)) : std::nullopt;
}

} // namespace hb
