#pragma once

#include "platform/core/FieldInfo.hpp"
#include "vehicle/Speed.hpp"

#include <vector>

namespace hb {

// The automatic gearbox: gear bands that divide the speed range evenly, a torque ratio per gear, and
// where the speed lies inside the current gear's band.
class Gearbox {
public:
    static constexpr MilesPerHour hysteresis{2};  // around each band edge
    static constexpr float gearFactorRate = 5.0f; // per second

    enum class Shift { None, Up, Down };

    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(int, numberOfGears, 20, Range{1, 40});
        HB_FIELD(float, GearShiftDelay, 0.3f, Range{0, 5},
                 Unit{"s"}); // from the start of an upshift to the gear
        HB_FIELD(std::vector<float>, gearRatio,
                 {1.0f}); // torque factor per gear; gears past its end use the last
    };
    struct State {
        int currentGear = 0;
        float GearFactor = 0; // smoothed place of the speed inside the gear's band, 0..1
    };

    // The driven wheels' torque for this base torque and throttle. Rolling back (or standing) uses no
    // gear ratio; an empty table drives without one.
    float drivenWheelTorque(float base, float throttle, bool reversing) const;
    // Moves the gear factor towards where the speed lies in the gear's band, for one step.
    void updateGearFactor(MilesPerHour speed, MilesPerHour maxSpeed, float stepLength);
    // One pass of the gearbox on the ground, rolling forward: at most one gear at a time.
    Shift shiftFor(MilesPerHour speed, MilesPerHour maxSpeed) const;

    Tuning tuning;
    State state;
};

} // namespace hb
