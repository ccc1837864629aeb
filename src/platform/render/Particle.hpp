#pragma once

#include <glm/glm.hpp>

namespace hb {

// One camera-facing quad. The layout is what the GPU reads per particle.
struct Particle {
    glm::vec3 position{0.0f};
    float size = 1.0f; // width and height in metres
    glm::vec4 colour{1.0f};
};

static_assert(sizeof(Particle) == 8 * sizeof(float), "particles are uploaded as they are");

} // namespace hb
