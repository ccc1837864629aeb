#include "controls/SteeringResponse.hpp"

#include <algorithm>
#include <cmath>

namespace hb::steeringResponse {

float withDeadZone(float value, float deadZone) {
    const float magnitude = std::min(std::abs(value), 1.0f);
    if (magnitude <= deadZone) {
        return 0.0f;
    }
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

float keyboardTime(Steering steering) {
    return keyboardSmoothTime / steering.sensitivity;
}

float stick(float deflection, Steering steering) {
    const float past = withDeadZone(deflection, steering.deadZone);
    return std::copysign(std::pow(std::abs(past), 1.0f / steering.sensitivity), past);
}

float tilt(float degrees, Steering steering) {
    const float share = withDeadZone(degrees / fullTiltDegrees, steering.deadZone);
    const float beyondFull = std::max(std::abs(degrees) - fullTiltDegrees, 0.0f);
    // Past full lock the angle itself counts (the rules clamp it), so the dead zone shifts only the start.
    return (share * fullTiltDegrees + std::copysign(beyondFull, degrees)) * steering.sensitivity;
}

} // namespace hb::steeringResponse
