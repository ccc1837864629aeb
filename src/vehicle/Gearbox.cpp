/*
 * Works out wheel torque, the smoothed gear factor and the next shift from tuning and state.
 * updateGearFactor writes state.GearFactor, while shiftFor only reports a direction and leaves
 * state.currentGear for the caller to change.
 */
#include "vehicle/Gearbox.hpp"

#include "platform/core/Math.hpp"

#include <cmath>

namespace hb {

float Gearbox::drivenWheelTorque(float base, float throttle, bool reversing) const {
    const std::vector<float>& ratios = tuning.gearRatio;
    if (reversing || ratios.empty()) {
        return base * throttle;
    }
    const auto last = static_cast<int>(ratios.size()) - 1;
    const int index = state.currentGear > last ? last : (state.currentGear < 0 ? 0 : state.currentGear);
    return base * throttle * ratios[static_cast<std::size_t>(index)];
}

void Gearbox::updateGearFactor(MilesPerHour speed, MilesPerHour maxSpeed, float stepLength) {
    const float n = static_cast<float>(tuning.numberOfGears);
    const float g = static_cast<float>(state.currentGear);
    const float target = math::inverseLerp(g / n, (g + 1.0f) / n, std::abs(speed / maxSpeed));
    state.GearFactor = math::lerp(state.GearFactor, target, stepLength * gearFactorRate);
}

Gearbox::Shift Gearbox::shiftFor(MilesPerHour speed, MilesPerHour maxSpeed) const {
    const float f = std::abs(speed / maxSpeed);
    const float n = static_cast<float>(tuning.numberOfGears);
    const int gear = state.currentGear;
    const float g = static_cast<float>(gear);
    // With the default 20 gears and a top speed of 140 mph, gear 3 spans 21 to 28 mph. It shifts
    // up above 30, and gear 4 then holds down to 26, so a speed near 28 does not flip between the
    // two.
    const float margin = hysteresis / maxSpeed;
    if (gear >= 1 && f < g / n - margin) {
        return Shift::Down;
    }
    if (f > (g + 1.0f) / n + margin && gear < tuning.numberOfGears - 1) {
        return Shift::Up;
    }
    return Shift::None;
}

} // namespace hb
