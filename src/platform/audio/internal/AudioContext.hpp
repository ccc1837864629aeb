#pragma once

#include "platform/audio/internal/BufferCache.hpp"
#include "platform/audio/internal/SilentMixer.hpp"
#include "platform/audio/internal/SourcePool.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstddef>
#include <memory>
#include <string>

namespace hb {

// One open OpenAL device with its context, sources and buffers. Shared by the AudioDevice that
// opened it; voices and the listener reach it while it lives and fall silent once it is closed.
class AudioContext {
public:
    // The default output device, or nullptr when there is none.
    static std::unique_ptr<AudioContext> openSpeakers();
    // An output that mixes in real time and discards the result; nullptr if even that fails.
    static std::unique_ptr<AudioContext> openSilent();

    ~AudioContext();
    AudioContext(const AudioContext&) = delete;
    AudioContext& operator=(const AudioContext&) = delete;

    // OpenAL calls act on the current context; every user makes this one current first.
    void makeCurrent();
    bool isSilent() const { return mixer_ != nullptr; }
    // The silent output's mixer; null on speakers.
    SilentMixer* silentMixer() { return mixer_.get(); }
    const std::string& outputName() const { return outputName_; }

    // 0 when every source is in use (logged once).
    ALuint acquireSource();
    void releaseSource(ALuint source);
    std::size_t sourcesInUse() const { return sources_.inUse(); }
    // 0 if the clip could not be uploaded.
    ALuint bufferFor(const AudioClip& clip) { return buffers_.bufferFor(clip); }

private:
    AudioContext(ALCdevice* device, ALCcontext* context, std::string outputName);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string outputName_;
    std::unique_ptr<SilentMixer> mixer_;
    SourcePool sources_;
    BufferCache buffers_;
    bool warnedFull_ = false;
};

} // namespace hb
