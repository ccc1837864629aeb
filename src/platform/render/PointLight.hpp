#pragma once

#include <glm/glm.hpp>

namespace hb {

// Light shining from a point in all directions, fading out to nothing at its range.
struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 10.0f; // metres
};

} // namespace hb
