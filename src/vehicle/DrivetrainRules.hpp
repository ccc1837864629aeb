#pragma once

#include <span>
#include <string_view>

namespace hb {

// The arithmetic of the truck's drivetrain, kept apart from its running state so that every rule
// can be checked on numbers alone. Speeds in mph unless named otherwise.
class DrivetrainRules {
public:
    static constexpr float metresPerSecondToMph = 2.2369363f;
    static constexpr float asphaltTorqueFactor = 1.3f;
    static constexpr float brakeTorqueScale = 0.0001f;
    static constexpr float steerScale = 43.0f;
    static constexpr float gearFactorRate = 5.0f;
    static constexpr float gearHysteresisMph = 2.0f;
    static constexpr std::string_view asphaltLayer = "Asphalt";

    enum class GearShift { None, Up, Down };

    // 1 - (1 - factor)^2.
    static float curveFactor(float factor);
    // Unclamped: to * value + (1 - value) * from.
    static float unclampedLerp(float from, float to, float value);

    // Torque per unit of throttle on this surface.
    static float driveTorqueBase(float motorPower, std::string_view groundLayer);
    // A driven wheel's motor torque. Rolling back (or standing) uses no gear ratio; gears past the end
    // of the table use its last entry; an empty table drives without a ratio.
    static float drivenWheelTorque(float base, float motorInput, bool reversing,
                                   std::span<const float> gearRatio, int currentGear);
    static float frontBrakeTorque(float brakeInput, float brakePower);
    // Front steer angle, degrees; the speed ratio is not clamped, so past MaxSpeed the range shrinks below
    // minSteer.
    static float steerAngle(float stepLength, float steerInput, float speedMetresPerSecond, float maxSpeed,
                            float minSteer, float maxSteer);

    // Where the speed lies inside the gear's band, 0..1.
    static float gearFactorTarget(float currentSpeed, float maxSpeed, int gear, int numberOfGears);
    // The smoothed gear factor after one step.
    static float nextGearFactor(float gearFactor, float target, float stepLength);
    // Engine revs 0..1: the lower end of each gear's range rises with the gear, the upper end is 1.
    static float revs(float gearFactor, int gear, int numberOfGears);

    // One gearbox pass on the ground, rolling forward.
    static GearShift gearShift(float currentSpeed, float maxSpeed, int gear, int numberOfGears);
};

} // namespace hb
