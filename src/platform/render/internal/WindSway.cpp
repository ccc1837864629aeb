/*
 * Supplies GLSL source that turns time, position and phase into a sway offset.
 */
#include "platform/render/internal/WindSway.hpp"

namespace hb {

// The lean term stays within 0.04 .. 1.16, so plants bend downwind and never swing back past
// upright from it alone.
const char* WindSway::glsl() {
    return R"(
// The offset of a world point that sways by `amount` metres; `phase` keeps neighbours out of step.
vec3 windSway(vec3 world, float amount, float phase) {
    if (amount <= 0.0) {
        return vec3(0.0);
    }
    float lean = sin(0.7 * uTime + phase) + 0.4 * sin(1.9 * uTime + 1.3 * phase);
    float flutter = sin(5.0 * uTime + 0.8 * (world.x + world.z)) * 0.25;
    return vec3(0.8, 0.0, 0.5) * amount * (0.6 + 0.4 * lean) + vec3(0.3, 0.15, -0.2) * amount * flutter;
}
)";
}

} // namespace hb
