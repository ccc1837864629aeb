/*
 * Copies the followed operation's progress into the slider on each update; reset() replaces the
 * operation and starts again from 0.
 */
#include "ui/ProgressBar.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ProgressBar) {}

void ProgressBar::setValue(float value) {
    if (slider) {
        slider->setValue(value);
    }
}

void ProgressBar::reset(std::shared_ptr<SceneOperation> followed) {
    setValue(0);
    operation = std::move(followed);
}

void ProgressBar::update() {
    if (operation) {
        setValue(operation->progress());
    }
}

} // namespace hb
