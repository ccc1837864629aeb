#pragma once

#include <string_view>

namespace hb {

// Names of keys, buttons and axes are matched ignoring ASCII case, so scripts may write "space".
bool namesMatch(std::string_view a, std::string_view b);

} // namespace hb
