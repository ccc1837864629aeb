/*
 * Keeps the listener's pose and volume in game axes and mirrors each change into the OpenAL
 * context when there is one. The setters store first and send second, so the getters stay right
 * even with a null context.
 */
#include "platform/audio/AudioListener.hpp"

#include "platform/audio/internal/AudioAxes.hpp"
#include "platform/audio/internal/AudioContext.hpp"

#include <algorithm>

namespace hb {

AudioListener::AudioListener(AudioContext* context)
    : context_(context) {
    // Sends the member defaults through the setters, so OpenAL starts from the same values the
    // getters report.
    setPosition(position_);
    setOrientation(forward_, up_);
    setVolume(volume_);
}

void AudioListener::setPosition(glm::vec3 position) {
    position_ = position;
    if (context_) {
        context_->makeCurrent();
        const glm::vec3 al = toOpenAl(position);
        alListener3f(AL_POSITION, al.x, al.y, al.z);
    }
}

void AudioListener::setOrientation(glm::vec3 forward, glm::vec3 up) {
    forward_ = forward;
    up_ = up;
    if (context_) {
        context_->makeCurrent();
        const glm::vec3 f = toOpenAl(forward);
        const glm::vec3 u = toOpenAl(up);
        const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }
}

void AudioListener::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (context_) {
        context_->makeCurrent();
        alListenerf(AL_GAIN, volume_);
    }
}

} // namespace hb
