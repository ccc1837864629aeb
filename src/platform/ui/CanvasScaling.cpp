/*
 * Turns the width and height ratios into one scale, by a logarithmic blend or by taking the
 * smaller; sizes of zero or less give 1.
 */
#include "platform/ui/CanvasScaling.hpp"

#include <algorithm>
#include <cmath>

namespace hb::ui {

float CanvasScaling::scaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    const float t = math::clamp01(match);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With match 0.5, ratios of 2 and 1 have logarithms 1 and 0, giving 2^0.5, about 1.41.
    return std::exp2(math::lerpUnclamped(logWidth, logHeight, t));
}

float CanvasScaling::expandFactor(Vec2 screen, Vec2 reference) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

} // namespace hb::ui
