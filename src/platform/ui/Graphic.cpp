/*
 * Gives drawable behaviours their rectangle, their canvas lookup, their final colour and a default
 * hit test.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Graphic) {
    type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::awake() {
    // Called only for its side effect of adding a missing RectTransform.
    rectTransform();
}

RectTransform& Graphic::rectTransform() const {
    if (auto* rect = getComponent<RectTransform>()) {
        return *rect;
    }
    return gameObject().addComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return getComponentInParent<Canvas>();
}

Color Graphic::drawColor() const {
    // Multiplied per channel, alpha included: a red of 0.5 under a tint of 0.8 draws as 0.4, and
    // `color` itself stays untouched.
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

bool Graphic::hits(Vec2 worldPoint) const {
    return rectTransform().containsWorldPoint(worldPoint);
}

} // namespace hb::ui
