#pragma once

#include <string>
#include <variant>

namespace hb {

// The optional argument of a call by name: none, or one scalar.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string>;

// Converts the argument to what a method takes; numbers convert between each other.
template <class T>
T messageArgAs(const MessageArg& arg) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) {
            return *s;
        }
        return {};
    } else {
        return std::visit(
            [](const auto& v) -> T {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, std::string>) {
                    return T{};
                } else {
                    return static_cast<T>(v);
                }
            },
            arg);
    }
}

} // namespace hb
