#include "platform/input/InputBindings.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <nlohmann/json.hpp>

namespace hb {

void InputBindings::loadDefaults(const nlohmann::json& section, std::string_view where) {
    defaults_ = {};
    if (!section.is_object()) {
        Log::error(std::string(where) + ": key bindings must be an object of action names to key names");
        keys_ = defaults_;
        return;
    }
    for (const auto& [name, value] : section.items()) {
        const std::string path = std::string(where) + "." + name;
        const auto action = inputActionFromName(name);
        if (!action) {
            Log::error(path + ": no action is called \"" + name + "\"");
            continue;
        }
        const auto key = value.is_string() ? keyFromName(value.get<std::string>()) : std::nullopt;
        if (!key) {
            Log::error(path + ": " + value.dump() + " is no key name");
            continue;
        }
        defaults_[index(*action)] = key;
    }
    keys_ = defaults_;
}

void InputBindings::applyOverrides(const PreferenceStore& store) {
    keys_ = defaults_;
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        const std::string storeName = storeKey(static_cast<InputAction>(i));
        const PreferenceValue* stored = store.find(storeName);
        if (stored == nullptr) {
            continue;
        }
        const auto* name = std::get_if<std::string>(stored);
        const auto key = name != nullptr ? keyFromName(*name) : std::nullopt;
        if (!key) {
            Log::error("store key " + storeName +
                       ": the stored value is no key name; the default binding stays");
            continue;
        }
        keys_[i] = key;
    }
}

std::string InputBindings::storeKey(InputAction action) {
    return "binding_" + std::string(inputActionName(action));
}

} // namespace hb
