/*
 * Sends pointer clicks and calls from code through press(), which invokes onClick only while
 * interactable, active and enabled.
 */
#include "platform/ui/Button.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Button) {
    type.field("onClick", &Button::onClick).method("press", &Button::press);
}

void Button::onPointerClick(PointerEvent& /*event*/) {
    press();
}

void Button::press() {
    if (interactable && isActiveAndEnabled()) {
        onClick.invoke();
    }
}

} // namespace hb::ui
