/*
 * Plays one main clip and a list of one-shots on OpenAL sources borrowed from an AudioContext.
 * Settings live in the voice itself and are copied to whatever sources it holds, so they can be
 * changed before a source exists or after a device has closed. Only play and playOneShot attach
 * the voice to a device, through bindContext; the other calls go through liveContext and leave the
 * sources alone when it returns null. Each voice is also listed in a shared registry for volume
 * changes.
 */
#include "platform/audio/AudioVoice.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/internal/AudioAxes.hpp"
#include "platform/audio/internal/AudioContext.hpp"

#include <algorithm>

namespace hb {
namespace {

ALint sourceState(ALuint source) {
    // AL_INITIAL stays the answer if OpenAL rejects the query.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Every voice alive, so that a change of the player's volumes reaches them all at once.
std::vector<const AudioVoice*>& liveVoices() {
    // Built by the first voice's constructor, so it exists before any voice is complete and
    // outlives voices that are static objects themselves.
    static std::vector<const AudioVoice*> voices;
    return voices;
}

} // namespace

// Visits the main source, if there is one, then each one-shot. Callers check liveContext() first,
// which also makes the right context current for the action.
template <class Action>
void AudioVoice::forEachSource(Action action) const {
    if (source_ != 0) {
        action(source_);
    }
    for (const OneShot& shot : oneShots_) {
        action(shot.source);
    }
}

AudioVoice::AudioVoice() {
    liveVoices().push_back(this);
}

AudioVoice::~AudioVoice() {
    std::erase(liveVoices(), this);
    // Once the context is gone its sources are gone too, so the stored ids are returned only while
    // it lives.
    if (const auto context = liveContext()) {
        context->releaseSource(source_);
        for (const OneShot& shot : oneShots_) {
            context->releaseSource(shot.source);
        }
    }
}

void AudioVoice::setClip(AudioClip clip) {
    // The buffer is detached before clip_ is replaced. That may drop the last copy of the old
    // clip, after which the cache deletes its buffer, and OpenAL refuses to delete a buffer still
    // attached to a source. The source itself is kept for the next play().
    if (liveContext() && source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    clip_ = std::move(clip);
}

void AudioVoice::play() {
    const auto context = bindContext();
    if (!context || !clip_.isValid()) {
        return;
    }
    const ALuint buffer = context->bufferFor(clip_);
    const ALuint source = mainSource(*context);
    if (buffer == 0 || source == 0) {
        return;
    }
    // OpenAL accepts a new buffer only on a source that is not playing or paused. Stopping also
    // makes a paused clip start from its beginning instead of resuming.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}

void AudioVoice::stop() {
    const auto context = liveContext();
    if (!context) {
        return;
    }
    if (source_ != 0) {
        alSourceStop(source_);
    }
    // One-shot sources go back to the pool, while the main source stays with the voice for the
    // next play().
    for (const OneShot& shot : oneShots_) {
        context->releaseSource(shot.source);
    }
    oneShots_.clear();
}

void AudioVoice::pause() {
    if (!liveContext()) {
        return;
    }
    // Pausing a stopped source is a no-op in OpenAL, so a finished clip stays finished.
    forEachSource([](ALuint source) { alSourcePause(source); });
}

void AudioVoice::unpause() {
    if (!liveContext()) {
        return;
    }
    // Playing a playing source would restart it: only paused ones resume.
    forEachSource([](ALuint source) {
        if (sourceState(source) == AL_PAUSED) {
            alSourcePlay(source);
        }
    });
}

void AudioVoice::playOneShot(const AudioClip& clip, float volumeScale) {
    const auto context = bindContext();
    if (!context || !clip.isValid()) {
        return;
    }
    // Fetched before oneShotSource(), which may drop the last copy of an older clip while its
    // buffer is still attached to the reused source. Looking up the buffer afterwards could try to
    // delete that attached buffer.
    const ALuint buffer = context->bufferFor(clip);
    if (buffer == 0) {
        return;
    }
    const ALuint source = oneShotSource(*context);
    if (source == 0) {
        return;
    }
    // The entry must be added after oneShotSource(), which edits the same list. With volume_ 0.5,
    // a group gain of 0.8 and a volumeScale of 0.5, the source gets a gain of 0.2.
    oneShots_.push_back({source, clip, std::max(volumeScale, 0.0f)});
    alSourcef(source, AL_GAIN, heardVolume() * oneShots_.back().volumeScale);
    // A reused source still carries the settings of its last sound, so pitch, looping and
    // placement are set anew.
    alSourcef(source, AL_PITCH, pitch_);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    applyPlacement(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}

bool AudioVoice::isPlaying() const {
    return liveContext() && source_ != 0 && sourceState(source_) == AL_PLAYING;
}

bool AudioVoice::isPaused() const {
    return liveContext() && source_ != 0 && sourceState(source_) == AL_PAUSED;
}

float AudioVoice::time() const {
    if (!liveContext() || source_ == 0) {
        return 0.0f;
    }
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioVoice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyGains();
}

void AudioVoice::setGroup(SoundGroup group) {
    group_ = group;
    applyGains();
}

void AudioVoice::applyVolumesToAll() {
    // Voices may belong to different contexts; applyGains() makes each voice's own context current
    // before touching its sources.
    for (const AudioVoice* voice : liveVoices()) {
        voice->applyGains();
    }
}

float AudioVoice::heardVolume() const {
    return volume_ * SoundVolumes::gain(group_);
}

void AudioVoice::applyGains() const {
    if (!liveContext()) {
        return;
    }
    if (source_ != 0) {
        alSourcef(source_, AL_GAIN, heardVolume());
    }
    for (const OneShot& shot : oneShots_) {
        alSourcef(shot.source, AL_GAIN, heardVolume() * shot.volumeScale);
    }
}

void AudioVoice::setPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
    if (liveContext()) {
        forEachSource([this](ALuint source) { alSourcef(source, AL_PITCH, pitch_); });
    }
}

void AudioVoice::setLoop(bool loop) {
    loop_ = loop;
    if (liveContext() && source_ != 0) {
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    }
}

void AudioVoice::setSpatial(bool spatial) {
    spatial_ = spatial;
    if (liveContext()) {
        forEachSource([this](ALuint source) { applyPlacement(source); });
    }
}

void AudioVoice::setPosition(glm::vec3 position) {
    position_ = position;
    if (liveContext()) {
        forEachSource([this](ALuint source) { applyPlacement(source); });
    }
}

// Returns the voice's context, already made current, or null once it is destroyed. After null,
// source_ and oneShots_ may still hold ids from the old context, so they must not be passed to
// OpenAL until bindContext() has cleared them.
std::shared_ptr<AudioContext> AudioVoice::liveContext() const {
    auto context = context_.lock();
    if (context) {
        context->makeCurrent();
    }
    return context;
}

std::shared_ptr<AudioContext> AudioVoice::bindContext() {
    if (auto context = liveContext()) {
        return context;
    }
    // The device this voice played on is gone along with its sources: start afresh on the current one.
    source_ = 0;
    oneShots_.clear();
    AudioDevice* device = AudioDevice::current();
    if (!device || !device->context_) {
        return nullptr;
    }
    // Stored as a weak pointer, so a voice does not keep a closed device's context alive.
    context_ = device->context_;
    device->context_->makeCurrent();
    return device->context_;
}

// Takes the main source on first need and gives it the settings made so far. When the pool has
// none left source_ stays 0, so the next play() tries again.
unsigned AudioVoice::mainSource(AudioContext& context) {
    if (source_ == 0) {
        source_ = context.acquireSource();
        if (source_ != 0) {
            alSourcef(source_, AL_GAIN, heardVolume());
            alSourcef(source_, AL_PITCH, pitch_);
            alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
            applyPlacement(source_);
        }
    }
    return source_;
}

unsigned AudioVoice::oneShotSource(AudioContext& context) {
    // Finished one-shots are returned here, when the next one starts, not at the moment they end.
    // Paused ones are not AL_STOPPED, so they stay and count towards the limit.
    std::erase_if(oneShots_, [&context](const OneShot& shot) {
        if (sourceState(shot.source) != AL_STOPPED) {
            return false;
        }
        context.releaseSource(shot.source);
        return true;
    });
    if (oneShots_.size() < maxOneShots) {
        return context.acquireSource();
    }
    // New entries are appended, so the front is the oldest. With 8 one-shots held, its source is
    // stopped and handed over, leaving 7 entries before playOneShot() adds the new one.
    const ALuint oldest = oneShots_.front().source;
    alSourceStop(oldest);
    oneShots_.erase(oneShots_.begin());
    return oldest;
}

void AudioVoice::applyPlacement(unsigned source) const {
    // A 2D voice sits on the listener, so it is neither panned nor attenuated.
    const glm::vec3 at = spatial_ ? toOpenAl(position_) : glm::vec3(0.0f);
    // With AL_SOURCE_RELATIVE on, the position is an offset from the listener, so zero stays at
    // the listener wherever it moves.
    alSourcei(source, AL_SOURCE_RELATIVE, spatial_ ? AL_FALSE : AL_TRUE);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
}

} // namespace hb
