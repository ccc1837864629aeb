/*
 * Tints a graphic by the state of its control: disabled comes before pressed, and pressed before
 * normal. Pointer events record which pointer holds the control, and lateUpdate reapplies the
 * tint, so a direct change to interactable or a colour shows without a setter.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Graphic.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Selectable) {
    type.field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor);
}

Graphic* Selectable::graphic() const {
    if (Graphic* target = targetGraphic.get()) {
        return target;
    }
    return getComponent<Graphic>();
}

void Selectable::showState() const {
    if (Graphic* g = graphic()) {
        g->setStateTint(!interactable ? disabledColor : isPressed() ? pressedColor : normalColor);
    }
}

void Selectable::onEnable() {
    showState();
}

void Selectable::onDisable() {
    // Forgets the press here, because handlers do not run while disabled and the up event would be
    // missed.
    pressedBy_ = noPointer;
    if (Graphic* g = graphic()) {
        g->setStateTint(Color::white());
    }
}

void Selectable::lateUpdate() {
    showState();
}

void Selectable::onPointerDown(PointerEvent& event) {
    if (interactable) {
        pressedBy_ = event.pointerId;
    }
    showState();
}

void Selectable::onPointerUp(PointerEvent& event) {
    // Another pointer's release leaves the recorded press in place.
    if (pressedBy_ == event.pointerId) {
        pressedBy_ = noPointer;
    }
    showState();
}

} // namespace hb::ui
