/*
 * Splits a comma-separated list, trims the spaces and pairs each name with the value at the same
 * position; names beyond the last value are dropped.
 */
#include "platform/core/EnumNames.hpp"

namespace hb::detail {

EnumNames parseEnumNames(std::string_view names, const std::vector<std::int64_t>& values) {
    EnumNames out;
    std::size_t start = 0;
    for (std::int64_t value : values) {
        std::size_t end = names.find(',', start);
        std::string_view name = names.substr(start, end == std::string_view::npos ? names.npos : end - start);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        out.push_back({value, std::string(name)});
        // Once the list runs out, start stays at its end and further values get empty names.
        start = end == std::string_view::npos ? names.size() : end + 1;
    }
    return out;
}

} // namespace hb::detail
