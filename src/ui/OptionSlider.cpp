/*
 * Ties one slider to one player option. The option field steers everything: the helpers sort it
 * into sensitivity, dead zone, camera distance, render scale or volume, and the range, the read,
 * the write and the text follow from that. At start the slider takes its limits and value from
 * PlayerOptions; after that each reported move goes through set(), which writes the option and
 * shows what reads back. The listener captures this, so it has to be removed before the object
 * goes away.
 */
#include "ui/OptionSlider.hpp"

#include "platform/core/GameObject.hpp"
#include "player/PlayerOptions.hpp"

#include <array>
#include <cmath>
#include <cstdio>

namespace hb {

HB_DEFINE_BEHAVIOUR(OptionSlider) {}

namespace {

using Option = OptionSlider::Option;
using Input = PlayerOptions::SteeringInput;

Input steeringInputOf(Option option) {
    switch (option) {
    case Option::StickSensitivity:
    case Option::StickDeadZone:
        return Input::Stick;
    case Option::TiltSensitivity:
    case Option::TiltDeadZone:
        return Input::Tilt;
    // Keyboard options land here together with those that have no steering input, so callers first
    // check isSensitivity or isDeadZone.
    default:
        return Input::Keyboard;
    }
}

bool isSensitivity(Option option) {
    return option == Option::KeyboardSensitivity || option == Option::StickSensitivity ||
           option == Option::TiltSensitivity;
}

bool isDeadZone(Option option) {
    return option == Option::KeyboardDeadZone || option == Option::StickDeadZone ||
           option == Option::TiltDeadZone;
}

PlayerOptions::Volume volumeOf(Option option) {
    return option == Option::MusicVolume     ? PlayerOptions::Volume::Music
           : option == Option::EffectsVolume ? PlayerOptions::Volume::Effects
                                             : PlayerOptions::Volume::Master;
}

PlayerOptions::Range rangeOf(Option option) {
    if (isSensitivity(option)) {
        return PlayerOptions::sensitivityRange();
    }
    if (isDeadZone(option)) {
        return PlayerOptions::deadZoneRange(steeringInputOf(option));
    }
    switch (option) {
    case Option::CameraDistance:
        return PlayerOptions::cameraDistanceRange();
    case Option::RenderScale:
        return PlayerOptions::renderScaleRange();
    // Volumes are whatever the cases above leave over. A new option of another kind needs its own
    // branch here and in get() and set(), or it would be treated as the master volume.
    default:
        return PlayerOptions::volumeRange();
    }
}

} // namespace

std::string OptionSlider::valueText(Option option, float value) {
    if (isSensitivity(option) || option == Option::CameraDistance) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%.2fx", static_cast<double>(value));
        return text.data();
    }
    // The remaining options are fractions shown as rounded percentages: 0.456 reads "46%".
    return std::to_string(std::lround(value * 100.0f)) + "%";
}

float OptionSlider::get() const {
    if (isSensitivity(option)) {
        return PlayerOptions::steering(steeringInputOf(option)).sensitivity;
    }
    if (isDeadZone(option)) {
        return PlayerOptions::steering(steeringInputOf(option)).deadZone;
    }
    switch (option) {
    case Option::CameraDistance:
        return PlayerOptions::cameraDistance();
    case Option::RenderScale:
        return PlayerOptions::renderScale();
    default:
        return PlayerOptions::volume(volumeOf(option));
    }
}

void OptionSlider::set(float value) {
    if (isSensitivity(option) || isDeadZone(option)) {
        // Sensitivity and dead zone travel in one Steering value, so the current one is read first
        // and only one member changed; writing a fresh value would lose the other.
        PlayerOptions::Steering steering = PlayerOptions::steering(steeringInputOf(option));
        (isSensitivity(option) ? steering.sensitivity : steering.deadZone) = value;
        PlayerOptions::setSteering(steeringInputOf(option), steering);
    } else if (option == Option::CameraDistance) {
        PlayerOptions::setCameraDistance(value);
    } else if (option == Option::RenderScale) {
        PlayerOptions::setRenderScale(value);
    } else {
        PlayerOptions::setVolume(volumeOf(option), value);
    }
    // Shows the option as read back, not the raw slider value, so the label agrees with what
    // PlayerOptions returns.
    show(get());
}

void OptionSlider::show(float value) {
    if (valueLabel) {
        valueLabel->text = valueText(option, value);
    }
}

void OptionSlider::start() {
    if (!slider) {
        return;
    }
    const PlayerOptions::Range range = rangeOf(option);
    slider->minValue = range.min;
    slider->maxValue = range.max;
    // The value goes in after the limits and before the listener is added, without notifying, so
    // setting up the slider does not write the option.
    slider->setValueWithoutNotify(get());
    show(get());
    listener_ = slider->onValueChanged.addListener([this](float value) { set(value); });
    listening_ = true;
}

void OptionSlider::onDestroy() {
    // start() may have returned before adding a listener, and the slider may be gone before this
    // object is.
    if (listening_ && slider) {
        slider->onValueChanged.removeListener(listener_);
    }
}

} // namespace hb
