/*
 * Compares names ignoring case, and searches a table of names with the same comparison, returning
 * the first match.
 */
#include "platform/input/internal/NameMatch.hpp"

#include <algorithm>
#include <cctype>

namespace hb {

bool namesMatch(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for most negative values, which a plain char may hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<std::size_t> findName(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (namesMatch(names[i], name)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace hb
