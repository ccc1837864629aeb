#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// A slider of the settings page bound to one of the player's options (PlayerOptions): it takes the
// option's range and value when it starts, sets the option as it moves, and shows the value.
class OptionSlider : public Behaviour {
    HB_BEHAVIOUR(OptionSlider, Behaviour)

public:
    enum class Option {
        MasterVolume,
        MusicVolume,
        EffectsVolume,
        KeyboardSensitivity,
        KeyboardDeadZone,
        StickSensitivity,
        StickDeadZone,
        TiltSensitivity,
        TiltDeadZone,
        CameraDistance,
        RenderScale
    };
    HB_MEMBER_ENUM_NAMES(Option, MasterVolume, MusicVolume, EffectsVolume, KeyboardSensitivity,
                         KeyboardDeadZone, StickSensitivity, StickDeadZone, TiltSensitivity, TiltDeadZone,
                         CameraDistance, RenderScale)

    void start() override;
    void onDestroy() override;

    // The option's value as the page shows it: a percentage, or a factor such as "1.25x".
    static std::string valueText(Option option, float value);

    HB_FIELD(Option, option, Option::MasterVolume);
    HB_FIELD(Handle<ui::Slider>, slider, {});
    HB_FIELD(Handle<ui::Text>, valueLabel, {});

private:
    void set(float value);
    float get() const;
    void show(float value);
    ui::ListenerId listener_{};
    bool listening_ = false;
};

} // namespace hb
