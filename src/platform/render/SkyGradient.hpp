#pragma once

#include <glm/glm.hpp>

namespace hb {

// The sky drawn behind everything: colours blend from the horizon up to the zenith and down to the
// ground below the horizon, with a disc and glow where the sun is.
struct SkyGradient {
    glm::vec3 zenith{0.23f, 0.45f, 0.82f};
    glm::vec3 horizon{0.68f, 0.8f, 0.92f};
    glm::vec3 ground{0.37f, 0.36f, 0.34f};
    float sunSize = 2.0f; // angular diameter of the sun disc, degrees; 0 draws no sun
};

} // namespace hb
