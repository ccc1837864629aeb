#pragma once

#include <glm/glm.hpp>

namespace hb {

// A cone of light, such as a headlight: full strength inside the inner angle, fading to nothing at the
// outer angle and at its range.
struct SpotLight {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // metres
    float angle = 30.0f;      // full width of the cone, degrees
    float innerAngle = 20.0f; // full width of the undimmed core, degrees
};

} // namespace hb
