#pragma once

#include "platform/input/Key.hpp"

#include <cstdint>
#include <optional>

namespace hb {

// Which physical key fed a Key: 0, or 1 for the right-hand one of a pair (shift, ctrl, alt, enter).
struct KeySource {
    Key key;
    unsigned side;
};

// SDL key codes (the key's meaning in the current layout, so "W" is the key labelled W).
std::optional<KeySource> keyFromSdlKeycode(std::int32_t keycode);
std::int32_t sdlKeycode(Key key);

} // namespace hb
