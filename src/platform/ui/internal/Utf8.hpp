#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace hb::ui {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD, so damaged text still lays out.
std::vector<char32_t> decodeUtf8(std::string_view text);

} // namespace hb::ui
