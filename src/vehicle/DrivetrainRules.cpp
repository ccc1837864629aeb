/*
 * Computes wheel torque, steer angle, revs and gear shifts from the arguments alone, storing
 * nothing between calls. The caller keeps the gear and gear factor and feeds them back in:
 * gearFactorTarget gives a target, nextGearFactor moves the kept factor towards it, and revs turns
 * the result into engine revs. gearShift only reports a direction, so the caller changes the gear
 * itself. The speed and gear rules divide by maxSpeed and numberOfGears, which must not be zero.
 */
#include "vehicle/DrivetrainRules.hpp"

#include "platform/core/Math.hpp"

#include <cmath>

namespace hb {

float DrivetrainRules::curveFactor(float factor) {
    return 1.0f - (1.0f - factor) * (1.0f - factor);
}

float DrivetrainRules::unclampedLerp(float from, float to, float value) {
    return to * value + (1.0f - value) * from;
}

float DrivetrainRules::driveTorqueBase(float motorPower, std::string_view groundLayer) {
    return groundLayer == asphaltLayer ? motorPower * asphaltTorqueFactor : motorPower;
}

float DrivetrainRules::drivenWheelTorque(float base, float motorInput, bool reversing,
                                         std::span<const float> gearRatio, int currentGear) {
    if (reversing || gearRatio.empty()) {
        return base * motorInput;
    }
    const auto last = static_cast<int>(gearRatio.size()) - 1;
    // With three ratios, gear 5 reads entry 2 and gear -1 reads entry 0.
    const int index = currentGear > last ? last : (currentGear < 0 ? 0 : currentGear);
    return base * motorInput * gearRatio[static_cast<std::size_t>(index)];
}

float DrivetrainRules::frontBrakeTorque(float brakeInput, float brakePower) {
    return brakeInput * brakePower * brakeTorqueScale;
}

float DrivetrainRules::steerAngle(float stepLength, float steerInput, float speedMetresPerSecond,
                                  float maxSpeed, float minSteer, float maxSteer) {
    const float range = minSteer + (1.0f - speedMetresPerSecond / maxSpeed) * (maxSteer - minSteer);
    return stepLength * steerInput * range * steerScale;
}

float DrivetrainRules::gearFactorTarget(float currentSpeed, float maxSpeed, int gear, int numberOfGears) {
    const float n = static_cast<float>(numberOfGears);
    const float g = static_cast<float>(gear);
    return math::inverseLerp(g / n, (g + 1.0f) / n, std::abs(currentSpeed / maxSpeed));
}

float DrivetrainRules::nextGearFactor(float gearFactor, float target, float stepLength) {
    return math::lerp(gearFactor, target, stepLength * gearFactorRate);
}

float DrivetrainRules::revs(float gearFactor, int gear, int numberOfGears) {
    // Gear 1 of 4 gives low 0.25, which the curve lifts to 0.4375; a gear factor of 0.5 then
    // yields revs of about 0.72.
    const float low = static_cast<float>(gear) / static_cast<float>(numberOfGears);
    return unclampedLerp(curveFactor(low), 1.0f, gearFactor);
}

DrivetrainRules::GearShift DrivetrainRules::gearShift(float currentSpeed, float maxSpeed, int gear,
                                                      int numberOfGears) {
    const float f = std::abs(currentSpeed / maxSpeed);
    const float n = static_cast<float>(numberOfGears);
    const float g = static_cast<float>(gear);
    // The margin keeps a speed near a band edge from flipping the gear back and forth. With 4
    // gears and a top speed of 100, gear 1 spans 25 to 50 mph but shifts down below 23 and up
    // above 52.
    const float margin = gearHysteresisMph / maxSpeed;
    if (gear >= 1 && f < g / n - margin) {
        return GearShift::Down;
    }
    if (f > (g + 1.0f) / n + margin && gear < numberOfGears - 1) {
        return GearShift::Up;
    }
    return GearShift::None;
}

} // namespace hb
