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
    // A projected beam (a headlight's projector) lights what it falls on even at a glancing angle, so
    // the road far ahead shows its pool; a plain spot light dims with the angle of incidence. A beam is
    // a pyramid `angle` high and `aspect` times as wide; a spot light is a round cone.
    bool beam = false;
    float aspect = 1.0f;
};

} // namespace hb
