#pragma once

#include <string_view>

namespace hb {

// Logs every pending OpenGL error as an error naming where it was found; returns how many there were.
int logGlErrors(std::string_view where);

} // namespace hb
