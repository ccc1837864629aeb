#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundVolumes.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace hb {

class AudioContext;

// One sound emitter: a main clip with play / stop / pause / unpause, plus one-shots layered over
// it. It plays through AudioDevice::current(), taking OpenAL sources from the device's pool only
// while it needs them; without a device every call does nothing and isPlaying() is false.
// A voice is 2D (heard at the listener, unattenuated) until made spatial. Use from the main thread.
class AudioVoice {
public:
    // One-shots beyond this many on one voice replace the oldest still sounding.
    static constexpr std::size_t maxOneShots = 8;

    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the main clip; the next play() plays the new one.
    void setClip(AudioClip clip);
    const AudioClip& clip() const { return clip_; }

    // Plays the main clip from its start, also when it is playing or paused.
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    // Holds the main clip and the one-shots where they are.
    void pause();
    // Resumes what pause() held; does nothing to a stopped or playing clip.
    void unpause();
    // Plays the clip once on a source of its own, over the main clip and earlier one-shots, at
    // volume() × volumeScale. Follows the voice's pitch and position.
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    // The main clip is playing (not paused, not finished). One-shots do not count.
    bool isPlaying() const;
    bool isPaused() const;
    // Playback position of the main clip in seconds; 0 when stopped.
    float time() const;

    // 0..1, clamped. What is heard is also scaled by the player's volumes (SoundVolumes).
    void setVolume(float volume);
    float volume() const { return volume_; }
    // Effects unless set; the group's volume applies at once.
    void setGroup(SoundGroup group);
    SoundGroup group() const { return group_; }
    // After the player's volumes changed: every voice's sources take them up.
    static void applyVolumesToAll();
    // Playback speed factor; 1 is normal, lower is slower and deeper. Negative counts as 0.
    void setPitch(float pitch);
    float pitch() const { return pitch_; }
    // Loops the main clip (one-shots never loop).
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    // Spatial voices are heard from their position, relative to the listener.
    void setSpatial(bool spatial);
    bool spatial() const { return spatial_; }
    // World position in game axes; used while spatial.
    void setPosition(glm::vec3 position);
    glm::vec3 position() const { return position_; }

private:
    struct OneShot {
        unsigned source;
        AudioClip clip; // keeps the clip's buffer alive while the source holds it
        float volumeScale;
    };

    std::shared_ptr<AudioContext> liveContext() const;
    std::shared_ptr<AudioContext> bindContext();
    unsigned mainSource(AudioContext& context);
    unsigned oneShotSource(AudioContext& context);
    void applyPlacement(unsigned source) const;
    void applyGains() const;
    float heardVolume() const;
    template <class Action>
    void forEachSource(Action action) const;

    std::weak_ptr<AudioContext> context_;
    unsigned source_ = 0;
    std::vector<OneShot> oneShots_;
    AudioClip clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool spatial_ = false;
    SoundGroup group_ = SoundGroup::Effects;
    glm::vec3 position_{0.0f};
};

} // namespace hb
