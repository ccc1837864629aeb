#pragma once

#include <glm/glm.hpp>

namespace hb {

// Light from far away, such as the sun.
struct DirectionalLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f}; // the way the light travels, from the sun into the scene
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
};

} // namespace hb
