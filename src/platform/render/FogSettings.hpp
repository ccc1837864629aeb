#pragma once

#include "platform/core/EnumNames.hpp"

#include <glm/glm.hpp>

namespace hb {

// Distance fog, blending surfaces toward the fog colour. The sky is not fogged.
struct FogSettings {
    enum class Mode {
        Linear,            // none before start, full at end
        Exponential,       // visibility exp(-density * distance)
        ExponentialSquared // visibility exp(-(density * distance)^2)
    };
    HB_MEMBER_ENUM_NAMES(Mode, Linear, Exponential, ExponentialSquared)

    bool enabled = false;
    Mode mode = Mode::ExponentialSquared;
    glm::vec3 colour{0.5f, 0.5f, 0.5f};
    float density = 0.01f;
    float start = 0.0f; // metres
    float end = 300.0f; // metres
};

} // namespace hb
