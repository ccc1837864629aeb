#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

struct EnumEntry {
    std::int64_t value;
    std::string name;
};
using EnumNames = std::vector<EnumEntry>;

namespace detail {
// Pairs the enumerators with the names of the stringised list "A, B, C".
EnumNames parseEnumNames(std::string_view names, const std::vector<std::int64_t>& values);
} // namespace detail

template <class E>
concept HasEnumNames = requires {
    hbEnumNames(static_cast<E*>(nullptr));
};

template <class E>
const EnumNames& enumNamesOf() {
    return hbEnumNames(static_cast<E*>(nullptr));
}

// The name of an enumerator ("" when it has none), and the enumerator of a name.
template <class E>
std::string_view enumName(E value) {
    for (const auto& entry : enumNamesOf<E>()) {
        if (entry.value == static_cast<std::int64_t>(value)) {
            return entry.name;
        }
    }
    return {};
}
template <class E>
bool enumFromName(std::string_view name, E& out) {
    for (const auto& entry : enumNamesOf<E>()) {
        if (entry.name == name) {
            out = static_cast<E>(entry.value);
            return true;
        }
    }
    return false;
}

} // namespace hb

// The names data files use for an enum's values. Write it after the enum, in the enum's namespace
// (HB_ENUM_NAMES) or, for an enum declared inside a class, in the class body (HB_MEMBER_ENUM_NAMES).
// List every enumerator by its own name:
//   enum class GameType { Racing, Offroad, CheckPoints };
//   HB_ENUM_NAMES(GameType, Racing, Offroad, CheckPoints)
#define HB_ENUM_NAMES_BODY(Enum, ...)                                                                        \
    const ::hb::EnumNames& hbEnumNames(Enum*) {                                                              \
        static const ::hb::EnumNames names = [] {                                                            \
            using enum Enum;                                                                                 \
            const Enum values[] = {__VA_ARGS__};                                                             \
            std::vector<std::int64_t> numbers;                                                               \
            for (Enum v : values) {                                                                          \
                numbers.push_back(static_cast<std::int64_t>(v));                                             \
            }                                                                                                \
            return ::hb::detail::parseEnumNames(#__VA_ARGS__, numbers);                                      \
        }();                                                                                                 \
        return names;                                                                                        \
    }
#define HB_ENUM_NAMES(Enum, ...) [[maybe_unused]] inline HB_ENUM_NAMES_BODY(Enum, __VA_ARGS__)
#define HB_MEMBER_ENUM_NAMES(Enum, ...) friend HB_ENUM_NAMES_BODY(Enum, __VA_ARGS__)
