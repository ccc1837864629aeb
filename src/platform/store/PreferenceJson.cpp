#include "platform/store/PreferenceJson.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <charconv>
#include <optional>
#include <string>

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

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD; nothing when it is
// valid already. JSON text must be UTF-8, and a damaged store may hold anything.
std::optional<std::string> repairedUtf8(const std::string& text) {
    const nlohmann::json value = text;
    try {
        (void)value.dump();
        return std::nullopt;
    } catch (const nlohmann::json::type_error&) {
        return nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            .get<std::string>();
    }
}

nlohmann::json toJson(const std::string& key, const PreferenceValue& value) {
    return std::visit(
        [&](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>) {
                return shortestDecimal(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                if (std::optional<std::string> repaired = repairedUtf8(v)) {
                    Log::warning("store key \"" + key +
                                 "\": the text is not valid UTF-8; shown with U+FFFD for the bad bytes");
                    return *repaired;
                }
                return v;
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
        std::string key = entry.key;
        if (std::optional<std::string> repaired = repairedUtf8(key)) {
            Log::warning("store key \"" + *repaired +
                         "\": the key is not valid UTF-8; shown with U+FFFD for the bad bytes");
            key = std::move(*repaired);
        }
        object[key] = toJson(key, entry.value);
    }
    return object;
}

} // namespace hb
