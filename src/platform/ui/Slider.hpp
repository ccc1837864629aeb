#pragma once

// A value between minValue and maxValue picked by pressing or dragging along the slider's rectangle.
// fillRect (anchored inside the slider) stretches from the start to the value; handleRect sits at it.
//   slider.onValueChanged.addListener([](float v) { ... });
//   slider.setValue(0.5f);               // clamped (and rounded with wholeNumbers); notifies on change

#include "platform/core/EnumNames.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace hb::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler {
    HB_BEHAVIOUR(Slider, Selectable)

public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    HB_MEMBER_ENUM_NAMES(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void onEnable() override;
    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

    static void describeFields(TypeBuilder<Slider>& type);

private:
    float constrained(float value) const;
    void setFromPointer(const PointerEvent& event);
    void showValue() const;
    float value_ = 0.0f;
};

} // namespace hb::ui
