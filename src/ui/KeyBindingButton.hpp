#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// A button of the settings page's list of controls: shows the key (or gamepad button) bound to an
// action; tapped, it waits for the next key (or button) pressed and binds it. When another action had
// it, that action takes this one's old control, and the notice says so; Escape keeps the binding.
class KeyBindingButton : public Behaviour {
    HB_BEHAVIOUR(KeyBindingButton, Behaviour)

public:
    enum class Control { Key, GamepadButton };
    HB_MEMBER_ENUM_NAMES(Control, Key, GamepadButton)

    void onEnable() override;
    void onDisable() override;
    void capture();
    // Every action back to its default key and button.
    void resetAll();
    // Shows the binding as it stands.
    void refresh();

    HB_FIELD(std::string, action, "gas"); // an action name: "gas", "brake", "pause", ...
    HB_FIELD(Control, control, Control::Key);
    HB_FIELD(Handle<ui::Text>, keyLabel, {});
    HB_FIELD(Handle<ui::Text>, notice, {}); // says what a binding took from another action

private:
    template <class Captured>
    void bind(Captured captured);
    void tell(const std::string& text);
    static void refreshEveryRow();
    bool waiting_ = false;
};

} // namespace hb
