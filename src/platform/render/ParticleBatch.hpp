#pragma once

#include "platform/render/Particle.hpp"

#include <span>

namespace hb {

class Texture;

// Particles drawn together in one call. The span needs to stay valid until the frame is rendered.
struct ParticleBatch {
    std::span<const Particle> particles;
    bool additive = false;            // adds light (sparks, glow); otherwise alpha blended (smoke, dust)
    bool lit = true;                  // dimmed by the scene's sun and ambient light, so smoke is dark at night
    const Texture* texture = nullptr; // none: a soft round sprite
};

} // namespace hb
