#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"

namespace hb {

// A sound emitter on a scene object: one voice with a main clip and one-shots over it. While
// spatial, it is heard from its object's position, which it follows every frame. It falls silent
// when disabled; a source that plays on awake starts again each time it is enabled.
class AudioSource : public Behaviour {
    HB_BEHAVIOUR(AudioSource, Behaviour)

public:
    // Scene data: a sound file under assets/ that becomes the clip when the source wakes, and
    // whether that clip loops.
    HB_FIELD_KEYED("clip", AssetRef<AudioClip>, clipFile, {});
    HB_FIELD_KEYED("loop", bool, loopClip, false);
    // Starts the clip each time the source is enabled.
    HB_FIELD(bool, playOnAwake, false);

    void setClip(AudioClip clip) { voice_.setClip(std::move(clip)); }
    const AudioClip& clip() const { return voice_.clip(); }

    void play();
    void stop() { voice_.stop(); }
    void pause() { voice_.pause(); }
    void unpause() { voice_.unpause(); }
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    bool isPlaying() const { return voice_.isPlaying(); }
    bool isPaused() const { return voice_.isPaused(); }
    float time() const { return voice_.time(); }

    void setVolume(float volume) { voice_.setVolume(volume); }
    float volume() const { return voice_.volume(); }
    void setPitch(float pitch) { voice_.setPitch(pitch); }
    float pitch() const { return voice_.pitch(); }
    void setLoop(bool loop) { voice_.setLoop(loop); }
    bool loop() const { return voice_.loop(); }
    void setGroup(SoundGroup group) { voice_.setGroup(group); }
    SoundGroup group() const { return voice_.group(); }
    void setSpatial(bool spatial);
    bool spatial() const { return voice_.spatial(); }

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    void followTransform();

    AudioVoice voice_;
};

} // namespace hb
