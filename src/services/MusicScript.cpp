#include "services/MusicScript.hpp"

#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MusicScript) {}

Survivor<MusicScript> MusicScript::instance_;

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
    // A copy's object falls quiet at once, so its track never sounds over the music.
    if (instance_.claim(*this, {&AudioSource::staticType()})) {
        audioSource_ = getComponent<AudioSource>();
        if (AudioSource* source = audioSource_.get()) {
            source->setGroup(SoundGroup::Music); // the player's music volume
        }
    }
}

// No music while driving: the level start pauses it.
HB_GAME_CORE_SETUP(musicReactions) {
    core.keep(core.events.subscribe<LevelStarted>(LevelStarted::Step::Music,
                                                  [](const LevelStarted&) { MusicScript::pause(); }));
}

} // namespace hb
