#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// The truck's speed as a whole number in the chosen unit, smoothed every physics step.
class SpeedometerScript : public Behaviour {
    HB_BEHAVIOUR(SpeedometerScript, Behaviour)

public:
    // What the smoothing heads for at this truck speed.
    static float displayTarget(float vehicleSpeed, bool reversing);

    void fixedUpdate() override;
    void update() override;

    HB_FIELD(Handle<ui::Text>, speedText, {});
    HB_FIELD(Handle<ui::Text>, unitText, {}); // optional: "KM/H" or "MPH" under the number

private:
    float currentSpeed = 0;
    float lerpSpeed = 0.1f; // share of the gap closed per physics step
};

} // namespace hb
