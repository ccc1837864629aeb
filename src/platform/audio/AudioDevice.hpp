#pragma once

#include "platform/audio/AudioListener.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace hb {

class AudioContext;

enum class AudioOutput {
    Speakers, // the default output device; silent output when there is none
    Silent,   // mixed in real time and discarded (tests of sources that play and finish)
    None,     // no device at all (headless runs): every audio call does nothing
};

// The sound output of the process. Silent output behaves like speakers (sources play, advance
// and finish in real time) so the same game code runs unheard. Without a device, chosen or because
// nothing at all could be opened (one error is logged then), every audio call does nothing. Use from
// the main thread.
class AudioDevice {
public:
    explicit AudioDevice(AudioOutput output = AudioOutput::Speakers);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device opened last and not yet closed, or nullptr. Voices play through it, so game
    // scripts need not pass a device around.
    static AudioDevice* current();

    bool isOpen() const { return context_ != nullptr; }
    // True when this device discards its sound itself: silent output, or none at all. (OpenAL's
    // own configuration may still route speakers to a null driver.)
    bool isSilent() const;
    // The output device's name ("" when none is open).
    std::string outputName() const;
    // Sources held by voices and their one-shots right now.
    std::size_t sourcesInUse() const;
    // Silent output only: how loud the mix was since the last call, 0..1 (see SilentMixer); empty
    // when nothing was mixed since, and on speakers, whose mix the device never sees.
    std::optional<float> takeOutputPeak();

    AudioListener& listener() { return listener_; }

private:
    friend class AudioVoice;

    std::shared_ptr<AudioContext> context_;
    AudioListener listener_;
};

} // namespace hb
