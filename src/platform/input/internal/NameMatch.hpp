#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace hb {

// Names of keys, buttons and axes are matched ignoring ASCII case, so scripts may write "space".
bool namesMatch(std::string_view a, std::string_view b);

// The index of the name in a table of names, matched as above.
std::optional<std::size_t> findName(std::span<const std::string_view> names, std::string_view name);

} // namespace hb
