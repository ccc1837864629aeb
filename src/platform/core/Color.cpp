/*
 * Blends two colours channel by channel, alpha included, with t clamped to 0..1.
 */
#include "platform/core/Color.hpp"

#include "platform/core/Math.hpp"

namespace hb {

Color lerp(Color a, Color b, float t) {
    t = math::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace hb
