#pragma once

#include "platform/input/GamepadControl.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/Key.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace hb {

class PreferenceStore;

// Which key and which gamepad button ask for each action. The key defaults are data (the "keyBindings"
// section of the project settings: {"gas": "W", ...}), the button defaults the standard pad layout;
// the player's choices, kept in the store under "binding_<action>" (a key name) and
// "gamepad_binding_<action>" (a button name, "South", "Start"), override them. A stored empty name
// leaves the action without a key (or button).
class InputBindings {
public:
    InputBindings();

    // Replaces the key defaults. Unknown actions and keys are logged as errors naming `where` and
    // skipped.
    void loadDefaults(const nlohmann::json& section, std::string_view where);
    // The defaults, then every valid choice of the store on top.
    void applyOverrides(const PreferenceStore& store);

    std::optional<Key> key(InputAction action) const { return keys_.current[index(action)]; }
    std::optional<Key> defaultKey(InputAction action) const { return keys_.defaults[index(action)]; }
    std::optional<GamepadButton> button(InputAction action) const { return buttons_.current[index(action)]; }
    std::optional<GamepadButton> defaultButton(InputAction action) const {
        return buttons_.defaults[index(action)];
    }
    // The action the key (or button) asks for; the first in action order if data gave it several.
    std::optional<InputAction> actionOf(Key key) const { return keys_.actionOf(key); }
    std::optional<InputAction> actionOf(GamepadButton button) const { return buttons_.actionOf(button); }

    // The same for either kind of control (Key or GamepadButton).
    template <class Control>
    std::optional<Control> control(InputAction action) const {
        return table<Control>().current[index(action)];
    }
    template <class Control>
    static std::string storeName(InputAction action) {
        return std::is_same_v<Control, Key> ? storeKey(action) : gamepadStoreKey(action);
    }

    static std::string storeKey(InputAction action);
    static std::string gamepadStoreKey(InputAction action);

private:
    template <class Control>
    struct Table {
        std::array<std::optional<Control>, inputActionCount> defaults{};
        std::array<std::optional<Control>, inputActionCount> current{};
        std::optional<InputAction> actionOf(Control control) const {
            for (std::size_t i = 0; i < inputActionCount; ++i) {
                if (current[i] == control) {
                    return static_cast<InputAction>(i);
                }
            }
            return std::nullopt;
        }
    };

    static std::size_t index(InputAction action) { return static_cast<std::size_t>(action); }
    template <class Control>
    const Table<Control>& table() const {
        if constexpr (std::is_same_v<Control, Key>) {
            return keys_;
        } else {
            return buttons_;
        }
    }

    Table<Key> keys_;
    Table<GamepadButton> buttons_;
};

} // namespace hb
