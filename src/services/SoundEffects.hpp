#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

namespace hb {

// The user-interface and event sounds of a scene, played as one-shots on the audio source of its
// object. The instance is the one of the scene created last.
class SoundEffects : public Behaviour {
    HB_BEHAVIOUR(SoundEffects, Behaviour)

public:
    static SoundEffects* instance() { return instance_.get(); }

    AudioClip checkPointSound;
    AudioClip deathSound;
    AudioClip winSound;
    AudioClip pauseSound;
    AudioClip buttonClick;
    AudioClip buttonClick2;
    AudioClip buttonClick3;
    AudioClip buttonClickFail;
    AudioClip carChangeSound;

    // Plays the clip once, layered over any clip still sounding.
    void playSound(const AudioClip& clip);

    void awake() override;

private:
    static Handle<SoundEffects> instance_;

    Handle<AudioSource> audioSource_;
};

} // namespace hb
