/*
 * Keeps two layers for keys and for gamepad buttons: the defaults, and the current choice that
 * actionOf searches. Loading key defaults also resets the current keys to them, so applyOverrides
 * has to run afterwards to bring the stored choices back. Each override pass starts from the
 * defaults, so a choice deleted from the store falls back without further work.
 */
#include "platform/input/InputBindings.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/GamepadLayout.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace hb {
namespace {

template <class Control>
std::optional<Control> controlFromName(std::string_view name) {
    if constexpr (std::is_same_v<Control, Key>) {
        return keyFromName(name);
    } else {
        return gamepadButtonFromName(name);
    }
}

// The stored choice of one action: empty when nothing valid is stored, an empty control when the
// player left the action without one.
template <class Control>
std::optional<std::optional<Control>> storedChoice(const PreferenceStore& store,
                                                   const std::string& storeName) {
    const PreferenceValue* stored = store.find(storeName);
    if (stored == nullptr) {
        return std::nullopt;
    }
    const auto* name = std::get_if<std::string>(stored);
    if (name != nullptr && name->empty()) {
        // The outer optional is set and the inner one empty, so applyOverrides clears the control
        // instead of keeping the default.
        return std::optional<Control>();
    }
    // A stored value of another type is reported like an unknown name, since get_if yields null
    // for it.
    const auto control = name != nullptr ? controlFromName<Control>(*name) : std::nullopt;
    if (!control) {
        Log::error("store key " + storeName + ": the stored value is no " +
                   (std::is_same_v<Control, Key> ? "key" : "gamepad button") +
                   " name; the default binding stays");
        return std::nullopt;
    }
    return control;
}

} // namespace

InputBindings::InputBindings() {
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        buttons_.defaults[i] = gamepadLayout::defaultButton(static_cast<InputAction>(i));
    }
    buttons_.current = buttons_.defaults;
}

void InputBindings::loadDefaults(const nlohmann::json& section, std::string_view where) {
    // Cleared before the check, so a malformed section leaves the actions without default keys
    // rather than with the old ones.
    keys_.defaults = {};
    if (!section.is_object()) {
        Log::error(std::string(where) + ": key bindings must be an object of action names to key names");
        keys_.current = keys_.defaults;
        return;
    }
    for (const auto& [name, value] : section.items()) {
        const std::string path = std::string(where) + "." + name;
        const auto action = inputActionFromName(name);
        if (!action) {
            Log::error(path + ": no action is called \"" + name + "\"");
            continue;
        }
        // The type is tested first because get<std::string> throws on a JSON value that is no
        // string.
        const auto key = value.is_string() ? keyFromName(value.get<std::string>()) : std::nullopt;
        if (!key) {
            Log::error(path + ": " + value.dump() + " is no key name");
            continue;
        }
        keys_.defaults[index(*action)] = key;
    }
    keys_.current = keys_.defaults;
}

void InputBindings::applyOverrides(const PreferenceStore& store) {
    keys_.current = keys_.defaults;
    buttons_.current = buttons_.defaults;
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        const auto action = static_cast<InputAction>(i);
        // Tests only whether the store decides; *key may itself be empty and then unbinds the
        // action.
        if (const auto key = storedChoice<Key>(store, storeKey(action))) {
            keys_.current[i] = *key;
        }
        if (const auto button = storedChoice<GamepadButton>(store, gamepadStoreKey(action))) {
            buttons_.current[i] = *button;
        }
    }
}

std::string InputBindings::storeKey(InputAction action) {
    return "binding_" + std::string(inputActionName(action));
}

std::string InputBindings::gamepadStoreKey(InputAction action) {
    return "gamepad_binding_" + std::string(inputActionName(action));
}

} // namespace hb
