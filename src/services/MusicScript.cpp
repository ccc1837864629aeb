#include "services/MusicScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MusicScript) {}

Handle<MusicScript> MusicScript::instance_;

void MusicScript::pause() {
    if (MusicScript* music = instance(); music != nullptr && music->audioSource_) {
        music->audioSource_->pause();
    }
}

void MusicScript::resume() {
    if (MusicScript* music = instance(); music != nullptr && music->audioSource_) {
        music->audioSource_->unpause();
    }
}

void MusicScript::awake() {
    if (instance_ && instance_.get() != this) {
        // Silenced now, so the copy's track never sounds over the music during its last frame.
        if (auto* copySource = getComponent<AudioSource>()) {
            copySource->setEnabled(false);
        }
        destroy(gameObject());
        return;
    }
    instance_ = this;
    audioSource_ = getComponent<AudioSource>();
    dontDestroyOnLoad(gameObject());
}

} // namespace hb
