/*
 * Lists the mouse buttons; Count must stay last, since the constant derives from it.
 */
#pragma once

#include <cstddef>

namespace hb {

enum class MouseButton { Left, Right, Middle, Count };

inline constexpr std::size_t mouseButtonCount = static_cast<std::size_t>(MouseButton::Count);

} // namespace hb
