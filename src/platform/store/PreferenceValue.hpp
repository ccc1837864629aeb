#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace hb {

// One stored value: a 32-bit integer, a float or a string.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// In the order of PreferenceValue's alternatives.
enum class PreferenceType { Int, Float, String };

inline PreferenceType typeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;
};

} // namespace hb
