#pragma once

#include "platform/core/FieldInfo.hpp"

namespace hb {

// The front-wheel brakes. They keep no state: the brake input is the controller's.
class Brakes {
public:
    static constexpr float brakeTorqueScale = 0.0001f;

    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(float, brakePower, 400, Range{0, 1e10});
    };

    // The torque on each front wheel for the brake input 0..1.
    float frontTorque(float brakeInput) const { return brakeInput * tuning.brakePower * brakeTorqueScale; }

    Tuning tuning;
};

} // namespace hb
