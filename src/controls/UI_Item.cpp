#include "controls/UI_Item.hpp"

#include "controls/InputManager.hpp"
#include "controls/TouchButtonLook.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(UI_Item) {}

void UI_Item::start() {
    rectTransform = getComponent<ui::RectTransform>();
    if (rectTransform) {
        normalSize = rectTransform->rect().size();
        changedSize = normalSize * sizeChange;
    }
}

ui::Image* UI_Item::switchableImage() const {
    if (transform().childCount() == 0) {
        return nullptr;
    }
    const GameObject& child = transform().child(0)->gameObject();
    return child.name() != gameObject().name() ? child.getComponent<ui::Image>() : nullptr;
}

void UI_Item::setActive(bool active) {
    if (ui::Image* image = switchableImage()) {
        if (const TouchButtonLook* look = TouchButtonLook::current()) {
            image->sprite = active ? look->pressedSprite() : look->restingSprite();
        }
    }
    if (rectTransform) {
        const Vec2 size = active ? changedSize : normalSize;
        rectTransform->setSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, size.x);
        rectTransform->setSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, size.y);
    }
    _active = active;
}

void UI_Item::report(bool value) const {
    InputManager::SetButton(gameObject().name(), value);
}

void UI_Item::onPointerDown(ui::PointerEvent& /*event*/) {
    pressed = true;
    if (itemType == Type::Switchable) {
        return;
    }
    report(!reverse);
    setActive(true);
    if (itemType == Type::SingleClick) {
        tappedThisFrame = true;
        showAnim = true;
        startTime = static_cast<float>(Time::time());
    }
}

void UI_Item::onPointerUp(ui::PointerEvent& /*event*/) {
    pressed = false;
    switch (itemType) {
    case Type::Switchable:
        setActive(!active());
        report(reverse ? false : active());
        break;
    case Type::Holdable:
        report(reverse);
        setActive(false);
        break;
    case Type::SingleClick:
        report(reverse);
        setActive(false);
        showAnim = false;
        break;
    }
}

void UI_Item::update() {
    followSwitchedState();
    if (!showAnim) {
        return;
    }
    const TouchButtonLook* look = TouchButtonLook::current();
    const float waitTime = look != nullptr ? look->pressedSeconds() : 0.0f;
    if (static_cast<float>(Time::time()) - startTime > waitTime) {
        setActive(false);
    }
}

// A switch shows what it switches also when a key or the truck's start-up switched it (a night
// level's headlights start on), so that the next tap switches it the other way. A reversed switch
// only ever switches off and keeps its own look.
void UI_Item::followSwitchedState() {
    if (itemType != Type::Switchable || reverse || pressed) {
        return;
    }
    const std::optional<bool> on = InputManager::buttonValue(gameObject().name());
    if (on && *on != _active) {
        setActive(*on);
    }
}

// After every other update of the frame: a tap counts for the frame of the press only. Only a tap of
// its own is taken back, so that the same request from a key lives until the scene's controller saw it.
void UI_Item::lateUpdate() {
    if (tappedThisFrame) {
        report(reverse);
        tappedThisFrame = false;
    }
}

} // namespace hb
