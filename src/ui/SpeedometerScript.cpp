/*
 * Turns the truck's telemetry speed into the number on the dial: fixedUpdate() moves currentSpeed
 * towards displayTarget(), and update() prints it with its unit. Smoothing belongs to the physics
 * step, so its pace does not follow the frame rate.
 */
#include "ui/SpeedometerScript.hpp"

#include "gamecore/Registry.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/NumberFormat.hpp"
#include "player/GameSettings.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(SpeedometerScript) {}

namespace {

constexpr float milesPerKilometre = 0.62f;
constexpr float reversingFactor = 0.7f;
constexpr float displayGain = 1.1f;
constexpr float standingSpeed = 1.0f; // below this the needle drops to 0 at once

} // namespace

float SpeedometerScript::displayTarget(float vehicleSpeed, bool reversing) {
    float factor = GameSettings::getSpeedUnits() == GameSettings::speedUnits::MPH ? milesPerKilometre : 1.0f;
    factor *= GameSettings::speedMultiplier;
    if (reversing) {
        factor *= reversingFactor;
    }
    // With a speedMultiplier of 1, a speed of 100 in MPH gives 0.62 * 1.1 * 100 = 68.2, and 47.74
    // when reversing.
    return factor * displayGain * vehicleSpeed;
}

void SpeedometerScript::fixedUpdate() {
    const float target = displayTarget(Registry::telemetry().vehicleSpeed, Registry::telemetry().isReversing);
    // Towards a target of 100, a share of 0.1 gives 10, 19, then 27.1.
    currentSpeed += (target - currentSpeed) * math::clamp01(lerpSpeed);
    // Tests the truck's own speed, since the smoothed one only creeps towards 0.
    if (std::abs(Registry::telemetry().vehicleSpeed) < standingSpeed) {
        currentSpeed = 0;
    }
}

void SpeedometerScript::update() {
    if (speedText) {
        speedText->text = format::fixed0(currentSpeed);
    }
    if (unitText) {
        const char* unit = GameSettings::getSpeedUnits() == GameSettings::speedUnits::MPH ? "MPH" : "KM/H";
        if (unitText->text != unit) {
            unitText->text = unit;
        }
    }
}

} // namespace hb
