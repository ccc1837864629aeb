/*
 * Turns numbers into text. The fixed-decimal forms all go through fixed(), which rounds before
 * printing, while general() lets to_chars find the shortest form.
 */
#include "platform/core/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hb::format {

std::string integer(long long value) {
    return std::to_string(value);
}

std::string fixed(double value, int decimals) {
    // The nudge below helps halves that binary stores slightly low: 1.005 * 100 is just under
    // 100.5, yet gives 1.01.
    double scale = std::pow(10.0, decimals);
    // Round on the decimal value first so that halves go away from zero, not to even.
    double scaled = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
    double rounded = scaled / scale;
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

std::string fixed0(double value) {
    return fixed(value, 0);
}

std::string twoDecimals(double value) {
    std::string text = fixed(value, 2);
    bool negative = !text.empty() && text[0] == '-';
    // Skips the minus sign, so -0.5 becomes "-.50" and 0 becomes ".00".
    std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0) {
        text.erase(digits, 1);
    }
    return text;
}

std::string general(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        return "0";
    }
    // to_chars writes no closing zero, so the end pointer sets the length.
    return std::string(buffer, end);
}

} // namespace hb::format
