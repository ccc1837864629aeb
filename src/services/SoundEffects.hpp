#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

#include <map>
#include <string>

namespace hb {

// The user-interface and event sounds of a scene, played as one-shots on the audio source of its
// object. The instance is the one of the scene created last.
class SoundEffects : public Behaviour {
    HB_BEHAVIOUR(SoundEffects, Behaviour)

public:
    static SoundEffects* instance() { return instance_.get(); }

    // Sound files under assets/, loaded when the object wakes.
    HB_FIELD(AssetRef<AudioClip>, checkPointSound, {});
    HB_FIELD(AssetRef<AudioClip>, deathSound, {});
    HB_FIELD(AssetRef<AudioClip>, winSound, {});
    HB_FIELD(AssetRef<AudioClip>, pauseSound, {});
    HB_FIELD(AssetRef<AudioClip>, buttonClick, {});
    HB_FIELD(AssetRef<AudioClip>, buttonClick2, {});
    HB_FIELD(AssetRef<AudioClip>, buttonClick3, {});
    HB_FIELD(AssetRef<AudioClip>, buttonClickFail, {});
    HB_FIELD(AssetRef<AudioClip>, carChangeSound, {});

    // Plays the sound once, layered over any sound still playing; nothing for a sound not loaded.
    void playSound(const AssetRef<AudioClip>& sound);
    void playSound(const AudioClip& clip);
    // One of the sounds above on the scene's sound effects, if there are any:
    // play(&SoundEffects::buttonClick).
    static void play(AssetRef<AudioClip> SoundEffects::*sound);
    // How often each sound file was played in this run (the run's report lists them).
    static const std::map<std::string, int, std::less<>>& playCounts();

    void awake() override;

private:
    void load(const AssetRef<AudioClip>& sound);

    static Handle<SoundEffects> instance_;

    Handle<AudioSource> audioSource_;
    std::map<std::string, AudioClip, std::less<>> clips_; // by file
};

} // namespace hb
