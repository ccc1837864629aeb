#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/scene/Survivor.hpp"

namespace hb {

// The background music: the audio source on its own object, which lives through every scene load.
// It plays in menus and is paused while the player drives. A later copy in another scene removes
// itself unheard.
class MusicScript : public Behaviour {
    HB_BEHAVIOUR(MusicScript, Behaviour)

public:
    static MusicScript* instance() { return instance_.get(); }

    // Pause keeps the playback position; both do nothing before a music object exists.
    static void pause();
    static void resume();

    void awake() override;

private:
    static Survivor<MusicScript> instance_;

    Handle<AudioSource> audioSource_;
};

} // namespace hb
