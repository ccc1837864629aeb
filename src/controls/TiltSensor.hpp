#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// The device's roll from its accelerometer: how far the screen is turned about its own normal, as a
// steering wheel is turned.
class TiltSensor {
public:
    // Whether the device has an accelerometer that reports.
    static bool enabled();
    // Degrees in [0, 360); positive (small) angles are the top edge turned to the left.
    static float rollAngle();
    // The roll of a device feeling this acceleration (units of gravity, screen axes: x right, y up).
    static float rollOf(Vec3 acceleration);
};

} // namespace hb
