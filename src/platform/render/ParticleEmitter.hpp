#pragma once

#include "platform/render/ParticleBatch.hpp"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <random>
#include <vector>

namespace hb {

// A simple emitter of billboard particles, simulated in world space: exhaust smoke, road dust.
// The same seed and updates give the same particles.
class ParticleEmitter {
public:
    struct Settings {
        float rate = 10.0f;        // particles per second while emitting
        float lifetime = 2.0f;     // seconds
        float speed = 1.0f;        // metres per second along the emitter's +Z ...
        float spreadAngle = 15.0f; // ... within a cone of this half-angle, degrees
        glm::vec3 gravity{0.0f};   // metres per second squared, world space (smoke rises: positive y)
        float startSize = 0.3f;    // metres
        float endSize = 1.0f;
        glm::vec4 startColour{1.0f};
        glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
        int maxParticles = 256;
        bool additive = false;
    };

    explicit ParticleEmitter(const Settings& settings, std::uint32_t seed = 1);

    // Switching emission off lets the living particles finish their lives.
    void setEmitting(bool emitting) { emitting_ = emitting; }
    bool emitting() const { return emitting_; }

    // Ages and moves the particles, then emits along the path from the last position to this one.
    void update(float deltaTime, const glm::vec3& position, const glm::quat& rotation);
    void clear();

    std::span<const Particle> particles() const { return particles_; }
    ParticleBatch batch(const Texture* texture = nullptr) const;
    const Settings& settings() const { return settings_; }
    // Applies to the particles emitted from now on (and to the ageing of the living ones).
    void setSettings(const Settings& settings) { settings_ = settings; }

private:
    struct Motion {
        glm::vec3 velocity;
        float age;
    };

    void emit(const glm::vec3& position, const glm::quat& rotation, float age);
    // Moves a particle by deltaTime and sets its size and colour for its age.
    void advance(std::size_t index, float deltaTime);

    Settings settings_;
    std::mt19937 random_;
    bool emitting_ = true;
    float owed_ = 0.0f; // fraction of a particle carried to the next update
    std::optional<glm::vec3> lastPosition_;
    std::vector<Particle> particles_;
    std::vector<Motion> motion_;
};

} // namespace hb
