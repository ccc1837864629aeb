/*
 * Rewrites the label from the slider on each update, rounding to the nearest whole number: 899.6
 * with the suffix " m" reads "900 m".
 */
#include "ui/SliderValueText.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(SliderValueText) {}

void SliderValueText::update() {
    if (!slider || !text) {
        return;
    }
    const float value = slider->value();
    text->text = value <= slider->minValue && !lowestText.empty()
                     ? lowestText
                     : std::to_string(std::lround(value)) + suffix;
}

} // namespace hb
