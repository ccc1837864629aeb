/*
 * Keeps the checkmark's enabled state in step with the switch. A click goes through setIsOn, which
 * ignores an unchanged state and otherwise stores, shows and then notifies, so a listener reading
 * isOn() sees the new state.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Graphic.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Toggle) {
    Toggle::describeFields(type);
}

void Toggle::describeFields(TypeBuilder<Toggle>& type) {
    type.field("isOn", &Toggle::isOn_)
        .field("checkmark", &Toggle::checkmark)
        .field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::showCheckmark() const {
    if (Graphic* mark = checkmark.get()) {
        mark->setEnabled(isOn_);
    }
}

void Toggle::onEnable() {
    Selectable::onEnable();
    // The registered field writes isOn_ without the setters, so the mark is matched here.
    showCheckmark();
}

void Toggle::onPointerClick(PointerEvent& /*event*/) {
    if (interactable) {
        setIsOn(!isOn_);
    }
}

} // namespace hb::ui
