/*
 * Scrolls the icon strip to the right each frame and moves it back by one window width when the
 * main icon's left edge has passed the window's right edge.
 */
#include "ui/LoadingPage.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "ui/TransformExtensions.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LoadingPage) {}

namespace {
ui::RectTransform* rectOf(const Handle<ui::Mask>& mask) {
    return mask ? mask->getComponent<ui::RectTransform>() : nullptr;
}
} // namespace

// Starts the strip at the window's left offset; its height stays as laid out.
void LoadingPage::onEnable() {
    const ui::RectTransform* window = rectOf(background);
    if (icons && window != nullptr) {
        icons->setAnchoredPosition({window->offsetMin().x, icons->anchoredPosition().y});
    }
}

void LoadingPage::update() {
    const ui::RectTransform* window = rectOf(background);
    if (!icons || !mainIcon || window == nullptr) {
        return;
    }
    const Vec2 windowMin = TransformExtensions::GetMin(*window);
    const Vec2 windowSize = TransformExtensions::GetSizeDelta(*window);
    icons->setAnchoredPosition(icons->anchoredPosition() + Vec2(speed * Time::unscaledDeltaTime(), 0.0f));
    if (TransformExtensions::GetMin(*mainIcon).x > windowMin.x + windowSize.x) {
        // Taking off one width keeps the overshoot: 3 units past the right edge become 3 past the
        // left, so the loop shows no jerk.
        icons->transform().setPosition(icons->transform().position() - Vec3(windowSize.x, 0.0f, 0.0f));
    }
}

} // namespace hb
