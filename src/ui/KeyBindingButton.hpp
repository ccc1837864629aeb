#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// A row of the settings page's key list: shows the key bound to an action; tapped, it waits for the
// next key pressed and binds it (an action that had that key takes this one's old key; Escape keeps
// the binding as it was).
class KeyBindingButton : public Behaviour {
    HB_BEHAVIOUR(KeyBindingButton, Behaviour)

public:
    void onEnable() override;
    void onDisable() override;
    void capture();
    // Every action back to its default key.
    void resetAll();
    // Shows the binding as it stands.
    void refresh();

    HB_FIELD(std::string, action, "gas"); // an action name: "gas", "brake", "pause", ...
    HB_FIELD(Handle<ui::Text>, keyLabel, {});

private:
    static void refreshEveryRow();
    bool waiting_ = false;
};

} // namespace hb
