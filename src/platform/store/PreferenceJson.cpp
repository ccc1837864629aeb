#include "platform/store/PreferenceJson.hpp"

#include "platform/store/PreferenceStore.hpp"

#include <charconv>

namespace hb {
namespace {

// The double nearest to the float's shortest decimal text, so the dump shows 0.1 and not the
// float's exact binary value 0.10000000149011612.
double shortestDecimal(float value) {
    char text[32];
    auto printed = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, printed.ptr, result);
    return result;
}

nlohmann::json toJson(const PreferenceValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return shortestDecimal(v);
            } else {
                return v;
            }
        },
        value);
}

} // namespace

nlohmann::json preferencesToJson(const PreferenceStore& store) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : store.entries()) {
        object[entry.key] = toJson(entry.value);
    }
    return object;
}

} // namespace hb
