#include "controls/TiltSensor.hpp"

#include "platform/input/Input.hpp"

#include <cmath>

namespace hb {

// Gravity never lets a working accelerometer read zero.
bool TiltSensor::enabled() {
    return Input::acceleration() != Vec3(0.0f);
}

float TiltSensor::rollAngle() {
    return rollOf(Input::acceleration());
}

float TiltSensor::rollOf(Vec3 acceleration) {
    // Held upright, gravity points down the screen; turning the device left swings it to the right.
    const float degrees = std::atan2(-acceleration.x, -acceleration.y) * math::rad2Deg;
    return math::repeat(degrees, 360.0f);
}

} // namespace hb
