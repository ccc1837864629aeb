/*
 * Compares two names character by character, ignoring case; names of different lengths do not
 * match.
 */
#include "platform/input/NameMatch.hpp"

#include <algorithm>
#include <cctype>

namespace hb {

bool namesMatch(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace hb
