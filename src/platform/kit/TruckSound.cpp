/*
 * Runs a truck's sounds on two audio sources created in `awake`: one loops the engine note, the
 * other plays gear changes and crashes, so neither of these replaces the engine's clip. The revs
 * are only stored when handed over; `update` turns the latest value into a pitch. `awake` must
 * come before the other calls, which use the sources directly.
 */
#include "platform/kit/TruckSound.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Scene.hpp"
#include "platform/kit/internal/ClipAsset.hpp"
#include "platform/physics/Collision.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(TruckSound) {
    type.method("ChangeGear", &TruckSound::ChangeGear)
        .method("muteSounds", &TruckSound::muteSounds)
        .method("unMuteSounds", &TruckSound::unMuteSounds);
}

void TruckSound::awake() {
    loadClip(engineSound, engineClip);
    loadClip(gearSound, gearClip);
    loadClip(crashSound, crashClip);
    engine_ = gameObject().addComponent<AudioSource>();
    engine_->setClip(engineClip);
    engine_->setLoop(true);
    engine_->setSpatial(true);
    engine_->playOnAwake = true;
    gear_ = gameObject().addComponent<AudioSource>();
    gear_->setSpatial(true);
}

void TruckSound::start() {
    // The garage shows trucks standing still; they stay quiet there.
    if (gameObject().scene() != nullptr && gameObject().scene()->name() == garageScene) {
        muteSounds();
    }
}

void TruckSound::update() {
    // With the default pitches, revs of 0.5 give 1.2.
    engine_->setPitch(math::lerp(minPitch, maxPitch, revs_));
}

void TruckSound::ChangeGear() {
    gear_->setClip(gearClip);
    gear_->play();
}

void TruckSound::impact(float relativeSpeed) {
    // The threshold itself counts: by default 6.0 m/s sounds the crash and 5.9 does not.
    if (relativeSpeed >= crashMinImpactSpeed) {
        gear_->playOneShot(crashClip);
    }
}

void TruckSound::onCollisionEnter(const Collision& collision) {
    // Only the length of the velocity is used, so a sideways scrape counts as much as a head-on
    // hit of the same speed.
    impact(glm::length(collision.relativeVelocity));
}

void TruckSound::muteSounds() {
    setSourcesEnabled(false);
}

void TruckSound::unMuteSounds() {
    setSourcesEnabled(true);
}

void TruckSound::setSourcesEnabled(bool enabled) {
    // Collected anew on each call, so sources added since are included. No earlier state is kept:
    // unmuting enables each source found, even one that was off before the muting.
    sources_.clear();
    gameObject().getComponentsInChildren(sources_, true);
    for (AudioSource* source : sources_) {
        source->setEnabled(enabled);
    }
}

} // namespace hb
