/*
 * Ties a particle emitter to a scene object. The public fields are the source of truth: they are
 * copied into the emitter at awake and again before every update, so a change made during play
 * shows in the next one. The emitter is then moved with the object's position and rotation.
 */
#include "platform/render/ParticleSystem.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/internal/ColorVector.hpp"

namespace hb {
namespace {

// Each system draws its own sequence; the same scene built in the same order looks the same.
std::uint32_t nextSeed() {
    // Counts up by one with each system that awakes, so the order of awakening decides which
    // sequence a system gets.
    static std::uint32_t seed = 1;
    return seed++;
}

} // namespace

HB_DEFINE_BEHAVIOUR(ParticleSystem) {
    type.method("setEmissionEnabled", &ParticleSystem::setEmissionEnabled);
    type.field("rate", &ParticleSystem::rate).range(0, 10000).unit("1/s");
    type.field("lifetime", &ParticleSystem::lifetime).range(0, 600).unit("s");
    type.field("speed", &ParticleSystem::speed).unit("m/s");
    type.field("spreadAngle", &ParticleSystem::spreadAngle).range(0, 180).unit("°");
    type.field("gravity", &ParticleSystem::gravity).unit("m/s²");
    type.field("startSize", &ParticleSystem::startSize).range(0, 1000).unit("m");
    type.field("endSize", &ParticleSystem::endSize).range(0, 1000).unit("m");
    type.field("startColor", &ParticleSystem::startColor);
    type.field("endColor", &ParticleSystem::endColor);
    type.field("maxParticles", &ParticleSystem::maxParticles).range(0, 100000);
    type.field("additive", &ParticleSystem::additive);
    type.field("lit", &ParticleSystem::lit);
    type.field("emitOnStart", &ParticleSystem::emitOnStart);
}

void ParticleSystem::awake() {
    // Replaces the whole emitter, now with its own seed and with room reserved for this system's
    // maxParticles. The on/off switch is lost with the old one, so it has to be set afterwards.
    emitter_ = ParticleEmitter(settings(), nextSeed());
    emitter_.setEmitting(emitOnStart);
}

void ParticleSystem::lateUpdate() {
    emitter_.setSettings(settings());
    emitter_.update(Time::deltaTime(), transform().position(), transform().rotation());
}

void ParticleSystem::onDisable() {
    // Also forgets the last position, so an object moved while disabled leaves no trail from its
    // old place when it returns.
    emitter_.clear();
    ListedBehaviour<ParticleSystem>::onDisable();
}

ParticleEmitter::Settings ParticleSystem::settings() const {
    ParticleEmitter::Settings settings;
    settings.rate = rate;
    settings.lifetime = lifetime;
    settings.speed = speed;
    settings.spreadAngle = spreadAngle;
    settings.gravity = gravity;
    settings.startSize = startSize;
    settings.endSize = endSize;
    settings.startColour = rgbaOf(startColor);
    settings.endColour = rgbaOf(endColor);
    settings.maxParticles = maxParticles;
    settings.additive = additive;
    return settings;
}

} // namespace hb
