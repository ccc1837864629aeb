/*
 * Steps a particle emitter by hand in fixed time steps and checks the particles it holds. The
 * tests share one set of smoke settings and change what they need, then compare counts, sizes,
 * colours and positions with values worked out from rate, lifetime and speed. No window or clock
 * is involved, so results depend only on the settings, the seed and the updates made.
 */
#include "platform/render/ParticleEmitter.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace hb {
namespace {

constexpr float kStep = 1.0f / 32.0f; // exact in binary, so ages add up exactly
const glm::quat kNoTurn = glm::identity<glm::quat>();

ParticleEmitter::Settings smoke() {
    ParticleEmitter::Settings settings;
    settings.rate = 16.0f; // one particle every second update
    settings.lifetime = 1.0f;
    settings.speed = 2.0f;
    settings.spreadAngle = 10.0f;
    settings.startSize = 0.2f;
    settings.endSize = 1.2f;
    settings.startColour = {0.5f, 0.5f, 0.5f, 0.8f};
    settings.endColour = {0.5f, 0.5f, 0.5f, 0.0f};
    return settings;
}

void run(ParticleEmitter& emitter, float seconds, const glm::vec3& position = glm::vec3(0.0f),
         const glm::quat& rotation = kNoTurn) {
    // The small margin keeps rounding from adding an update at the end. A run of 0.5 s makes 16
    // updates; 0.1 s is no multiple of the step and makes 4, the last starting at 0.09375.
    for (float time = 0.0f; time < seconds - 1e-4f; time += kStep) {
        emitter.update(kStep, position, rotation);
    }
}

TEST(ParticleEmitter, EmitsAtItsRateAndRetiresParticlesAtTheirLifetime) {
    ParticleEmitter emitter(smoke());
    run(emitter, 0.5f);
    // 16 updates at half a particle each.
    EXPECT_EQ(emitter.particles().size(), 8u);
    run(emitter, 2.0f);
    EXPECT_EQ(emitter.particles().size(), 16u) << "steady state: rate x lifetime";
}

TEST(ParticleEmitter, SwitchedOffEmitsNothingNewButLetsTheLivingFinish) {
    ParticleEmitter emitter(smoke());
    run(emitter, 0.5f);
    emitter.setEmitting(false);
    // Even the oldest particle is younger than its 1 s lifetime after this, so all 8 remain. The
    // next 0.75 s completes a full second since the last could be born.
    run(emitter, 0.25f);
    EXPECT_EQ(emitter.particles().size(), 8u);
    run(emitter, 0.75f);
    EXPECT_TRUE(emitter.particles().empty());
    emitter.setEmitting(true);
    run(emitter, 0.1f);
    // 0.1 s makes 4 updates, so two particles.
    EXPECT_EQ(emitter.particles().size(), 2u);
}

TEST(ParticleEmitter, NeverExceedsItsCap) {
    ParticleEmitter::Settings settings = smoke();
    // Well below the 16 that rate and lifetime would otherwise reach.
    settings.maxParticles = 5;
    ParticleEmitter emitter(settings);
    run(emitter, 1.0f);
    EXPECT_EQ(emitter.particles().size(), 5u);
}

TEST(ParticleEmitter, GrowsAndFadesOverItsLife) {
    ParticleEmitter::Settings settings = smoke();
    settings.rate = 1.0f / kStep; // one particle per update
    ParticleEmitter emitter(settings);
    emitter.update(kStep, glm::vec3(0.0f), kNoTurn);
    ASSERT_EQ(emitter.particles().size(), 1u);
    // With emission off, the one particle stays alone and index 0 is sure to be it.
    emitter.setEmitting(false);
    run(emitter, 0.5f);
    ASSERT_EQ(emitter.particles().size(), 1u);
    const Particle& halfway = emitter.particles()[0];
    // Born with age 0 and then updated for 0.5 s, it is halfway: 0.2 + (1.2 - 0.2) / 2 = 0.7, and
    // alpha falls from 0.8 to 0.4.
    EXPECT_NEAR(halfway.size, 0.7f, 1e-4f);
    EXPECT_NEAR(halfway.colour.w, 0.4f, 1e-4f);
}

TEST(ParticleEmitter, FliesAlongTheEmitterAxisAndFallsWithGravity) {
    ParticleEmitter::Settings settings = smoke();
    // Without spread the flight is a straight line, so any drift in z is an error.
    settings.spreadAngle = 0.0f;
    settings.rate = 1.0f / kStep;
    settings.gravity = {0.0f, 3.0f, 0.0f}; // hot smoke rises
    ParticleEmitter emitter(settings);
    // Turned to face +X.
    const glm::quat towardX = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // This turn carries +Z onto +X, so it also fixes +Z as the emitter's own axis.
    run(emitter, 0.5f, {10, 0, 0}, towardX);
    for (const Particle& particle : emitter.particles()) {
        EXPECT_GE(particle.position.x, 10.0f);
        EXPECT_NEAR(particle.position.z, 0.0f, 1e-4f);
        EXPECT_GE(particle.position.y, 0.0f);
    }
    // All fly at the same speed along x and gravity acts only on y, so the farthest along x is the
    // oldest.
    const Particle& oldest = *std::max_element(
        emitter.particles().begin(), emitter.particles().end(),
        [](const Particle& a, const Particle& b) { return a.position.x < b.position.x; });
    // Born in the first update, it has flown for all later ones.
    EXPECT_NEAR(oldest.position.x, 10.0f + 2.0f * (0.5f - kStep), 1e-4f);
    // Exact motion would give 0.5 * 3 * 0.46875², about 0.33; the lower limit leaves room for
    // stepwise integration.
    EXPECT_GT(oldest.position.y, 0.2f);
}

TEST(ParticleEmitter, LeavesATrailWhenMoving) {
    ParticleEmitter::Settings settings = smoke();
    // Particles without speed stay where they were born, so their positions show the birth places.
    settings.speed = 0.0f;
    settings.rate = 10.0f / kStep; // ten per update
    ParticleEmitter emitter(settings);
    emitter.update(kStep, {0, 0, 0}, kNoTurn);
    emitter.update(kStep, {1, 0, 0}, kNoTurn);
    // Starts at 1, the value that clumping at the new position would give. Ten births over a path
    // of length 1 lie 0.1 apart; those of the first update sit at 0 and are skipped.
    float nearest = 1.0f;
    for (const Particle& particle : emitter.particles()) {
        if (particle.position.x > 0.0f) {
            nearest = std::min(nearest, particle.position.x);
        }
    }
    EXPECT_NEAR(nearest, 0.1f, 1e-4f) << "spread over the path, not clumped at the new position";
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ParticleEmitter first(smoke(), 42);
    ParticleEmitter second(smoke(), 42);
    ParticleEmitter other(smoke(), 43);
    run(first, 0.5f);
    run(second, 0.5f);
    run(other, 0.5f);
    ASSERT_EQ(first.particles().size(), second.particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < first.particles().size(); ++i) {
        // Exact equality is intended: the same seed and steps must repeat every bit.
        EXPECT_EQ(first.particles()[i].position, second.particles()[i].position);
        differs = differs || first.particles()[i].position != other.particles()[i].position;
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace hb
