#pragma once

// An on/off switch: each click flips isOn, shows or hides the checkmark graphic and runs
// onValueChanged with the new state.
//   toggle.onValueChanged.addListener([](bool on) { GameSettings::setFog(on); });
//   toggle.setIsOn(true);                 // notifies when it changes
//   toggle.setIsOnWithoutNotify(false);   // shows a stored state silently

#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace hb::ui {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
    HB_BEHAVIOUR(Toggle, Selectable)

public:
    Handle<Graphic> checkmark; // shown while on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onEnable() override;
    void onPointerClick(PointerEvent& event) override;

    static void describeFields(TypeBuilder<Toggle>& type);

private:
    void showCheckmark() const;
    bool isOn_ = true;
};

} // namespace hb::ui
