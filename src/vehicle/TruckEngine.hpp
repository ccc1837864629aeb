#pragma once

#include "platform/core/FieldInfo.hpp"

#include <string_view>

namespace hb {

// The truck's engine: the drive torque it gives the driven wheels for the throttle and the ground
// (paved roads grip better), and the revs the engine sound follows.
class TruckEngine {
public:
    static constexpr std::string_view asphaltLayer = "Asphalt";
    static constexpr float asphaltTorqueFactor = 1.3f;

    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(float, motorPower, 1000, Range{0, 1e6}, Unit{"N·m"}); // per unit of throttle
    };
    struct State {
        float Revs = 0; // 0..1
    };

    // Torque per unit of throttle on this ground.
    float driveTorqueBase(std::string_view groundLayer) const;
    // The revs inside a gear: the lower end of each gear's range rises with the gear, the upper end is 1.
    void updateRevs(float gearFactor, int gear, int numberOfGears);

    // 1 - (1 - factor)^2.
    static float curveFactor(float factor);
    // Unclamped: to * value + (1 - value) * from.
    static float unclampedLerp(float from, float to, float value);

    Tuning tuning;
    State state;
};

} // namespace hb
