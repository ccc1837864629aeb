/*
 * Turns steering input and speed into the front wheels' angle, and poses the cab's steering wheel
 * from such an angle.
 */
#include "vehicle/Steering.hpp"

#include "platform/core/Math.hpp"

namespace hb {

float Steering::angle(float stepLength, float steerInput, MetresPerSecond speed,
                      MilesPerHour maxSpeed) const {
    const float speedShare = speed.value / maxSpeed.value;
    // With the default limits, 35 m/s against 140 mph gives a share of 0.25 and a range of 7 +
    // 0.75 * 18 = 20.5.
    const float range = tuning.minSteer + (1.0f - speedShare) * (tuning.maxSteer - tuning.minSteer);
    return stepLength * steerInput * range * steerScale;
}

void Steering::turnCabWheel(const Transform& truck, float roadWheelAngle) const {
    if (Transform* cabWheel = tuning.SteeringWheelTransform.get()) {
        // Built afresh from the truck's rotation, so repeated calls do not add up.
        cabWheel->setRotation(truck.rotation() *
                              math::angleAxis(cabWheelTurn * roadWheelAngle, math::forward));
    }
}

} // namespace hb
