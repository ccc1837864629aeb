#include "platform/physics/WheelFrictionCurve.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {
// From a to b as t goes 0..1, flat at both ends.
float smooth(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t * t * (3.0f - 2.0f * t);
}
} // namespace

float WheelFrictionCurve::evaluate(float slip) const {
    float s = std::abs(slip);
    float value = 0.0f;
    if (s <= extremumSlip) {
        float t = extremumSlip > 0.0f ? s / extremumSlip : 1.0f;
        value = extremumValue * t * (2.0f - t); // rises from zero, flat at the extremum
    } else if (s < asymptoteSlip) {
        value = smooth(extremumValue, asymptoteValue, (s - extremumSlip) / (asymptoteSlip - extremumSlip));
    } else {
        value = asymptoteValue;
    }
    return std::max(0.0f, value * stiffness);
}

float WheelFrictionCurve::limit(float slip) const {
    return std::abs(slip) <= extremumSlip ? std::max(0.0f, extremumValue * stiffness) : evaluate(slip);
}

} // namespace hb
