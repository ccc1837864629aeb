#pragma once

#include "platform/input/InputAction.hpp"
#include "platform/input/Key.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

class PreferenceStore;

// Which key asks for each action. The defaults are data (the "keyBindings" section of the project
// settings: {"gas": "W", ...}); the player's choices, kept in the store under "binding_<action>" as
// key names, override them.
class InputBindings {
public:
    // Replaces the defaults. Unknown actions and keys are logged as errors naming `where` and skipped.
    void loadDefaults(const nlohmann::json& section, std::string_view where);
    // The defaults, then every valid override of the store on top.
    void applyOverrides(const PreferenceStore& store);

    std::optional<Key> key(InputAction action) const { return keys_[index(action)]; }
    std::optional<Key> defaultKey(InputAction action) const { return defaults_[index(action)]; }
    void set(InputAction action, Key key) { keys_[index(action)] = key; }
    static std::string storeKey(InputAction action);

private:
    static std::size_t index(InputAction action) { return static_cast<std::size_t>(action); }

    std::array<std::optional<Key>, inputActionCount> defaults_{};
    std::array<std::optional<Key>, inputActionCount> keys_{};
};

} // namespace hb
