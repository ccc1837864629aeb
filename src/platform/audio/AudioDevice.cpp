/*
 * Opens the process's sound output, falling back from speakers to silent output to none, and keeps
 * a pointer to the newest device for callers that have none at hand. The queries cope with a
 * missing context, so a device that opened nothing can still be asked.
 */
#include "platform/audio/AudioDevice.hpp"

#include "platform/audio/internal/AudioContext.hpp"
#include "platform/core/Log.hpp"

namespace hb {
namespace {

AudioDevice* currentDevice = nullptr;

std::shared_ptr<AudioContext> openContext(AudioOutput output) {
    if (output == AudioOutput::None) {
        return nullptr;
    }
    if (output == AudioOutput::Speakers) {
        // A failure here falls through to the silent output, so only the failure of both leaves
        // the device without a context.
        if (auto speakers = AudioContext::openSpeakers()) {
            return speakers;
        }
        Log::warning("Audio: no output device could be opened; the game plays unheard");
    }
    if (auto silent = AudioContext::openSilent()) {
        return silent;
    }
    Log::error("Audio: no output could be opened, not even a silent one; the game runs without sound");
    return nullptr;
}

} // namespace

// The listener takes its pointer from the context, which therefore has to be declared, and so
// initialised, before it.
AudioDevice::AudioDevice(AudioOutput output)
    : context_(openContext(output))
    , listener_(context_.get()) {
    currentDevice = this;
}

AudioDevice::~AudioDevice() {
    // Closing an older device must not unset a newer one that has replaced it.
    if (currentDevice == this) {
        currentDevice = nullptr;
    }
}

AudioDevice* AudioDevice::current() {
    return currentDevice;
}

bool AudioDevice::isSilent() const {
    return !context_ || context_->isSilent();
}

std::string AudioDevice::outputName() const {
    return context_ ? context_->outputName() : std::string();
}

std::size_t AudioDevice::sourcesInUse() const {
    return context_ ? context_->sourcesInUse() : 0;
}

std::optional<float> AudioDevice::takeOutputPeak() {
    SilentMixer* mixer = context_ ? context_->silentMixer() : nullptr;
    return mixer != nullptr ? mixer->takePeak() : std::nullopt;
}

} // namespace hb
