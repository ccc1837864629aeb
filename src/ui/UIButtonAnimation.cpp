/*
 * Plays the press feedback of the buttons. click starts it and does the first step itself; update
 * then walks itemList and carries on what is unfinished. A running flash is remembered by its
 * timer, a size change or toggle by its state, and both are 0 at rest. awake registers the
 * instance that instance() hands out and subscribes to the event for headlights that start on.
 */
#include "ui/UIButtonAnimation.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(UIButtonAnimation) {}

Handle<UIButtonAnimation> UIButtonAnimation::_instance;

namespace {

constexpr float closeEnough = 0.1f;

} // namespace

UIButtonAnimation& UIButtonAnimation::instance() {
    if (!_instance) {
        // The new component's awake has to set _instance before the return below dereferences it.
        GameObject::create("UIButtonAnimation").addComponent<UIButtonAnimation>();
    }
    return *_instance;
}

UIButtonAnimation::UIButtonAnimation()
    : itemList{&gasPedalButton,    &reversePedalButton, &swichCameraButton, &pauseButtun,   &brakeButton,
               &frontLlightButton, &leftButton,         &rightButton,       &refreshButton, &hornButton} {}

// Taken when created rather than constructed: default objects made to read field defaults must not
// become the animator.
// A night level's headlights start on: the light button shows its press as if tapped.
void UIButtonAnimation::awake() {
    _instance = this;
    headlightsOn_ = GameCore::current().events.subscribe<HeadlightsOnAtStart>(
        HeadlightsOnAtStart::Step::ButtonLook,
        [this](const HeadlightsOnAtStart&) { click(frontLlightButton); });
}

void UIButtonAnimation::onDestroy() {
    // A later instance may have registered itself in the meantime, and its handle must survive the
    // end of this one.
    if (_instance.get() == this) {
        _instance.reset();
    }
}

void UIButtonAnimation::onEnable() {
    for (UIItem* item : itemList) {
        if (item->type == AnimationType::Size && item->transform) {
            item->scale = item->transform->localScale();
        }
    }
}

void UIButtonAnimation::click(UIItem& item) {
    if (item.type == AnimationType::Color && item.renderer) {
        if (item.animation) {
            // Makes a second tap during a flash show red and start the interval anew, instead of
            // ending the flash early.
            item.timer = 0;
        }
        animateColor(item);
    } else if (item.transform) {
        item.state = 1;
        animateSize(item);
    }
}

void UIButtonAnimation::animateColor(UIItem& item) {
    if (item.animation) {
        showMaterial(item, item.timer == 0 ? red : gray);
        item.timer = item.timer > 0 ? 0 : static_cast<float>(Time::time());
        return;
    }
    const bool switchingOn = item.state == 0;
    showMaterial(item, switchingOn ? red : gray);
    item.state = switchingOn ? 1 : 0;
}

void UIButtonAnimation::showMaterial(UIItem& item, const Material& material) const {
    if (MeshRenderer* renderer = item.renderer.get()) {
        renderer->sharedMaterial.reset();
        renderer->material = material;
    }
}

void UIButtonAnimation::animateSize(UIItem& item) {
    if (item.state == 0 || !item.transform) {
        return;
    }
    const bool shrinking = item.state == 1;
    const Vec3 target = shrinking ? item.scale * scaleChangeSize : item.scale;
    const float factor = shrinking ? scaleChangeFirstSpeed : scaleChangeSecondSpeed;
    Transform& button = *item.transform;
    Vec3 scale = math::lerp(button.localScale(), target, factor);
    // From 1 to 0.8 on all axes the distance starts at 0.346 and, with factor 0.3, falls to 0.242,
    // 0.170, 0.119 and 0.083, so the fourth step snaps to the target. Without the snap the scale
    // would only creep closer and the state would not advance.
    if (glm::distance(scale, target) <= closeEnough) {
        scale = target;
        item.state = shrinking ? 2 : 0;
    }
    button.setLocalScale(scale);
}

// The factors apply once per frame, so the size feedback follows the frame rate.
void UIButtonAnimation::update() {
    const float now = static_cast<float>(Time::time());
    for (UIItem* item : itemList) {
        if (!item->animation) {
            continue;
        }
        if (item->type == AnimationType::Color && item->timer > 0 &&
            now - item->timer >= colorChangeInterval) {
            animateColor(*item);
        } else {
            animateSize(*item);
        }
    }
}

} // namespace hb
