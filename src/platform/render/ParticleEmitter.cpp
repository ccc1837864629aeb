/*
 * Simulates particles in two parallel lists, one with what is drawn and one with velocity and age,
 * where equal indices mean the same particle. Each update first ages, removes and moves the
 * living, then emits the new ones along the path travelled since the last update. Adding and
 * removing must therefore touch both lists together.
 */
#include "platform/render/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb {

ParticleEmitter::ParticleEmitter(const Settings& settings, std::uint32_t seed)
    : settings_(settings)
    , random_(seed) {
    // Room for all it may ever hold, at once: no frame grows the lists, also not the first it emits in.
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings_.maxParticles)));
    motion_.reserve(static_cast<std::size_t>(std::max(0, settings_.maxParticles)));
}

void ParticleEmitter::update(float deltaTime, const glm::vec3& position, const glm::quat& rotation) {
    // A dead particle is overwritten by the last one, which avoids shifting the list but changes
    // its order. Walking backwards means that last one has already been advanced in this update,
    // so none is skipped or moved twice.
    for (std::size_t i = particles_.size(); i-- > 0;) {
        motion_[i].age += deltaTime;
        if (motion_[i].age >= settings_.lifetime) {
            particles_[i] = particles_.back();
            motion_[i] = motion_.back();
            particles_.pop_back();
            motion_.pop_back();
        } else {
            advance(i, deltaTime);
        }
    }

    // Recorded even while emission is off, so that switching it on again does not draw a trail
    // from where it stopped. The first update has no earlier position and emits at the current
    // one.
    const glm::vec3 from = lastPosition_.value_or(position);
    lastPosition_ = position;
    if (!emitting_ || deltaTime <= 0.0f) {
        owed_ = 0.0f;
        return;
    }
    // Whole particles are emitted and the rest is carried over: at a rate of 10 and 0.25 s, 2.5
    // are owed, 2 come out and 0.5 waits.
    owed_ += settings_.rate * deltaTime;
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        // Spread over the frame, so that a moving emitter leaves a trail rather than clumps.
        const float along = static_cast<float>(i) / static_cast<float>(count);
        // Those two start halfway and at the end of the path, aged 0.125 s and 0 s, as if each had
        // been emitted at its own moment within the frame.
        emit(glm::mix(from, position, along), rotation, (1.0f - along) * deltaTime);
    }
}

void ParticleEmitter::clear() {
    particles_.clear();
    motion_.clear();
    owed_ = 0.0f;
    lastPosition_.reset();
}

ParticleBatch ParticleEmitter::batch(const Texture* texture) const {
    // The batch views the emitter's own list, so it must be used before the next update or clear.
    return {particles_, settings_.additive, true, texture};
}

void ParticleEmitter::emit(const glm::vec3& position, const glm::quat& rotation, float age) {
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles || age >= settings_.lifetime) {
        return;
    }
    // Uniform over the spherical cap of the spread cone around +Z.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosSpread = std::cos(glm::radians(settings_.spreadAngle));
    // Equal steps in z cover equal areas on a sphere, so picking z evenly, rather than the angle,
    // avoids crowding at the axis. At a spread of 60 degrees z runs from 1 to 0.5.
    const float z = glm::mix(1.0f, cosSpread, unit(random_));
    const float turn = 2.0f * std::numbers::pi_v<float> * unit(random_);
    const float side = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 direction = rotation * glm::vec3(side * std::cos(turn), side * std::sin(turn), z);

    particles_.push_back({position, settings_.startSize, settings_.startColour});
    motion_.push_back({settings_.speed * direction, age});
    advance(particles_.size() - 1, age);
}

void ParticleEmitter::advance(std::size_t index, float deltaTime) {
    Motion& motion = motion_[index];
    Particle& particle = particles_[index];
    // Velocity changes before position, so gravity already acts on the move of this same step.
    motion.velocity += settings_.gravity * deltaTime;
    particle.position += motion.velocity * deltaTime;
    // Both callers check that the age is below the lifetime first, which also keeps a lifetime of
    // 0 from reaching this division.
    const float life = std::clamp(motion.age / settings_.lifetime, 0.0f, 1.0f);
    particle.size = glm::mix(settings_.startSize, settings_.endSize, life);
    particle.colour = glm::mix(settings_.startColour, settings_.endColour, life);
}

} // namespace hb
