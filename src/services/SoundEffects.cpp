/*
 * Loads the scene's sound files when the object wakes and later finds each clip by its path to
 * play it. Static play() and the event subscriptions at the end both go through the current
 * instance and do nothing without one. Play counts are kept in the game core instead of the
 * instance, so they carry over from scene to scene.
 */
#include "services/SoundEffects.hpp"

#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SoundEffects) {}

Handle<SoundEffects> SoundEffects::instance_;

namespace {
struct SoundsPlayed {
    std::map<std::string, int, std::less<>> counts;
};
} // namespace

const std::map<std::string, int, std::less<>>& SoundEffects::playCounts() {
    return GameCore::current().get<SoundsPlayed>().counts;
}

// A path missing from clips_ was empty, not resolved or not valid when loaded, so it is neither
// played nor counted. Counting happens here only; the overload that takes a clip leaves the counts
// alone.
void SoundEffects::playSound(const AssetRef<AudioClip>& sound) {
    if (const auto found = clips_.find(sound.path); found != clips_.end()) {
        if (GameCore::exists()) {
            ++GameCore::current().get<SoundsPlayed>().counts[sound.path];
        }
        playSound(found->second);
    }
}

// The member pointer names a field, not a file, so the sound heard is the one the current instance
// has in that field.
void SoundEffects::play(AssetRef<AudioClip> SoundEffects::*sound) {
    if (SoundEffects* effects = instance()) {
        effects->playSound(effects->*sound);
    }
}

void SoundEffects::playSound(const AudioClip& clip) {
    if (audioSource_) {
        audioSource_->playOneShot(clip);
    }
}

// A second instance is logged as an error but still takes over, so instance() gives the one that
// woke last.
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
    for (const AssetRef<AudioClip>* sound :
         {&checkPointSound, &deathSound, &winSound, &pauseSound, &buttonClick, &buttonClick2, &buttonClick3,
          &buttonClickFail, &carChangeSound}) {
        load(*sound);
    }
}

// Fields that name the same file share one clip, because a path already in the map is not loaded
// again.
void SoundEffects::load(const AssetRef<AudioClip>& sound) {
    if (sound.empty() || clips_.contains(sound.path)) {
        return;
    }
    if (const auto file = resolveAssetPath(AssetFolder::path(), sound.path)) {
        AudioClip clip = AudioClip::load(*file);
        if (clip.isValid()) {
            clips_.emplace(sound.path, std::move(clip));
        }
    }
}

// The sounds of the level's events, played by the scene's sound effects.
HB_GAME_CORE_SETUP(soundReactions) {
    const auto play = [](AssetRef<AudioClip> SoundEffects::*clip) {
        if (SoundEffects* effects = SoundEffects::instance()) {
            effects->playSound(effects->*clip);
        }
    };
    LevelEvents& events = core.events;
    core.keep(events.subscribe<LevelWon>(LevelWon::Step::Sound,
                                         [play](const LevelWon&) { play(&SoundEffects::winSound); }));
    core.keep(events.subscribe<LevelLost>(LevelLost::Step::Sound,
                                          [play](const LevelLost&) { play(&SoundEffects::deathSound); }));
    core.keep(
        events.subscribe<JobDelivered>(JobDelivered::Step::Sound, [play](const JobDelivered& delivered) {
            // A delivery that pays nothing is silent: 0 plays no sound, 1 plays the win sound.
            if (delivered.money > 0) {
                play(&SoundEffects::winSound);
            }
        }));
    core.keep(events.subscribe<JobFailed>(JobFailed::Step::Sound,
                                          [play](const JobFailed&) { play(&SoundEffects::deathSound); }));
}

} // namespace hb
