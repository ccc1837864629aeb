#pragma once

#include <AL/alc.h>
#include <atomic>
#include <optional>
#include <thread>

namespace hb {

// Drives a loopback device in real time and throws the mixed sound away, so sources play,
// advance and finish exactly as on speakers while nothing is heard. It measures what it throws away:
// the loudest sample since the last look.
class SilentMixer {
public:
    static constexpr int frequency = 44100;
    static constexpr int channels = 2;

    explicit SilentMixer(ALCdevice* loopback);
    SilentMixer(const SilentMixer&) = delete;
    SilentMixer& operator=(const SilentMixer&) = delete;

    // The largest magnitude of the samples mixed since the last call, 0 (silence) .. 1 (full scale);
    // empty when nothing was mixed since (a busy machine can hold the mixer's thread back).
    std::optional<float> takePeak();

private:
    void run(std::stop_token stop);

    ALCdevice* device_;
    std::atomic<float> peak_{0.0f};
    std::atomic<bool> mixedSinceTaken_{false};
    std::jthread thread_;
};

} // namespace hb
