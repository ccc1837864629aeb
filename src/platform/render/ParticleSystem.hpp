#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/ParticleEmitter.hpp"

namespace hb {

// Billboard particles emitted from its object along its forward axis, simulated in world space on
// scaled time: exhaust smoke, road dust. Switching emission off lets the living particles finish;
// deactivating the object removes them.
class ParticleSystem : public ListedBehaviour<ParticleSystem> {
    HB_BEHAVIOUR(ParticleSystem, Behaviour)

public:
    float rate = 10.0f;        // particles per second while emitting
    float lifetime = 2.0f;     // seconds
    float speed = 1.0f;        // metres per second
    float spreadAngle = 15.0f; // half-angle of the emission cone, degrees
    Vec3 gravity{0.0f};        // metres per second squared, world space (smoke rises: positive y)
    float startSize = 0.3f;    // metres
    float endSize = 1.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 256;
    bool additive = false; // adds light (sparks); otherwise blends (smoke, dust)
    bool lit = true;       // darkened with the scene's light
    bool emitOnStart = true;

    bool emissionEnabled() const { return emitter_.emitting(); }
    void setEmissionEnabled(bool enabled) { emitter_.setEmitting(enabled); }
    const ParticleEmitter& emitter() const { return emitter_; }

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    ParticleEmitter::Settings settings() const;

    ParticleEmitter emitter_{ParticleEmitter::Settings{}};
};

} // namespace hb
