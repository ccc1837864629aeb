#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hb {

// One stored value: a 32-bit integer, a float or a string.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// In the order of PreferenceValue's alternatives.
enum class PreferenceType { Int, Float, String };

inline PreferenceType typeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

// The type's name as the store's file keeps it.
inline std::string_view typeName(PreferenceType type) {
    constexpr std::array<std::string_view, 3> names = {"int", "float", "string"};
    return names[static_cast<std::size_t>(type)];
}

inline std::optional<PreferenceType> typeNamed(std::string_view name) {
    for (PreferenceType type : {PreferenceType::Int, PreferenceType::Float, PreferenceType::String}) {
        if (typeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;
};

} // namespace hb
