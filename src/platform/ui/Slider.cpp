/*
 * Keeps a number inside its limits and mirrors it in the anchors of the fill and the handle.
 * Presses and drags become a fraction of the slider's own rectangle, which setNormalizedValue
 * turns into a value for setValue. That path ends in setValueWithoutNotify, which constrains,
 * stores and shows the value before setValue decides whether to run the listeners.
 */
#include "platform/ui/Slider.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Slider) {
    Slider::describeFields(type);
}

void Slider::describeFields(TypeBuilder<Slider>& type) {
    type.field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged);
}

namespace {
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int axisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
} // namespace

float Slider::constrained(float v) const {
    // The limits may be given in either order, while the clamp needs the smaller one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    v = math::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    const float before = value_;
    setValueWithoutNotify(v);
    // Compares the stored result, not the request: at 1 in a 0..1 slider, setValue(3) is clamped
    // back to 1 and runs no listener.
    if (value_ != before) {
        onValueChanged.invoke(value_);
    }
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrained(v);
    showValue();
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by.
    if (maxValue == minValue) {
        return 0.0f;
    }
    return math::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float normalized) {
    setValue(math::lerp(minValue, maxValue, normalized));
}

void Slider::showValue() const {
    const int axis = axisOf(direction);
    // t is the place along the axis, counted from left or bottom. RightToLeft at a normalized 0.25
    // gives 0.75, so the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float t = reversed(direction) ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 low = fill->anchorMin();
        Vec2 high = fill->anchorMax();
        low[axis] = reversed(direction) ? t : 0.0f;
        high[axis] = reversed(direction) ? 1.0f : t;
        fill->setAnchors(low, high);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 low = handle->anchorMin();
        Vec2 high = handle->anchorMax();
        low[axis] = t;
        high[axis] = t;
        handle->setAnchors(low, high);
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    // The registered field is value_ itself, so a value written through it has not passed
    // setValue. It is constrained here without running listeners.
    value_ = constrained(value_);
    showValue();
}

void Slider::setFromPointer(const PointerEvent& event) {
    const auto* rect = getComponent<RectTransform>();
    if (rect == nullptr || !interactable) {
        return;
    }
    const std::optional<Vec2> local = rect->worldToLocal(event.position);
    const Rect area = rect->rect();
    const int axis = axisOf(direction);
    // A rectangle without length on this axis would make the division below divide by zero.
    if (!local || area.size()[axis] <= 0) {
        return;
    }
    float t = math::clamp01(((*local)[axis] - area.min()[axis]) / area.size()[axis]);
    // Undoes the mirroring of showValue: 50 units into a 200 wide RightToLeft slider is 0.25,
    // hence 0.75.
    if (reversed(direction)) {
        t = 1.0f - t;
    }
    setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    setFromPointer(event);
}

void Slider::onDrag(PointerEvent& event) {
    setFromPointer(event);
}

} // namespace hb::ui
