/*
 * Plays two clips through one shared audio source and remembers in `current_` which was started
 * last. Both requests and the two queries go through `sounding`, which weighs that memory against
 * what the source is really doing. `awake` has to supply the source first; until then neither
 * sound starts.
 */
#include "platform/kit/Horn.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/kit/internal/ClipAsset.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Horn) {
    type.method("HornOn", &Horn::HornOn);
    type.method("HornOff", &Horn::HornOff);
    type.method("AirHorn", &Horn::AirHorn);
}

void Horn::awake() {
    loadClip(hornSound, hornClip);
    loadClip(airBrakeSound, airBrakeClip);
    AudioSource* source = getComponent<AudioSource>();
    source_ = source != nullptr ? source : &gameObject().addComponent<AudioSource>();
}

void Horn::HornOn() {
    Log::info("horn");
    if (sounding(Sound::AirBrake) || sounding(Sound::Horn) || !source_) {
        return;
    }
    source_->setClip(hornClip);
    source_->setLoop(true);
    source_->play();
    current_ = Sound::Horn;
}

void Horn::HornOff() {
    if (sounding(Sound::Horn)) {
        source_->stop();
        current_ = Sound::None;
    }
}

void Horn::AirHorn() {
    if (sounding(Sound::AirBrake) || !source_) {
        return;
    }
    // The source may still be looping from the horn, so both the clip and the loop flag are set on
    // each start.
    source_->setClip(airBrakeClip);
    source_->setLoop(false);
    source_->play();
    current_ = Sound::AirBrake;
}

bool Horn::hornSounding() const {
    return sounding(Sound::Horn);
}

bool Horn::airBrakeSounding() const {
    return sounding(Sound::AirBrake);
}

// A hiss that runs out leaves `current_` at AirBrake; without asking the source too, the horn
// would stay blocked after it.
bool Horn::sounding(Sound sound) const {
    return current_ == sound && source_ && source_->isPlaying();
}

} // namespace hb
