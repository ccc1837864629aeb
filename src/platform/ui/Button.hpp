#pragma once

// A push button: onClick runs when a finger (or the mouse) that pressed it lifts over it again.
//
//   auto& button = object.addComponent<ui::Button>();   // on an object with an Image
//   button.onClick.addListener([] { GameMenuManager::OpenPanel("PausePage"); });
//
// A widget that must act every frame while held can read isPressed(). Scene data binds clicks as
// persistent calls of onClick (see PersistentCall.hpp).

#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace hb::ui {

class Button : public Selectable, public PointerClickHandler {
    HB_BEHAVIOUR(Button, Selectable)

public:
    UiEvent<> onClick;

    void onPointerClick(PointerEvent& event) override;
    // Clicks it from code (a scenario's tap, a key shortcut), if interactable.
    void press();
};

} // namespace hb::ui
