#include "services/SoundEffects.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SoundEffects) {}

Handle<SoundEffects> SoundEffects::instance_;

void SoundEffects::playSound(const AudioClip& clip) {
    if (audioSource_) {
        audioSource_->playOneShot(clip);
    }
}

void SoundEffects::awake() {
    if (instance_ && instance_.get() != this) {
        Log::error("Multiple instances of SoundEffects!");
    }
    instance_ = this;
    audioSource_ = getComponent<AudioSource>();
    if (!audioSource_) {
        Log::error("SoundEffects on \"" + gameObject().name() +
                   "\" has no AudioSource to play its sounds on");
    }
}

} // namespace hb
