#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// Shows a slider's value as a whole number and a unit ("900 m"), or a word of its own at the
// slider's lowest value ("SCENE": the scene's own view distance).
class SliderValueText : public Behaviour {
    HB_BEHAVIOUR(SliderValueText, Behaviour)

public:
    void update() override;

    HB_FIELD(Handle<ui::Slider>, slider, {});
    HB_FIELD(Handle<ui::Text>, text, {});
    HB_FIELD(std::string, suffix, {});
    HB_FIELD(std::string, lowestText, {});
};

} // namespace hb
