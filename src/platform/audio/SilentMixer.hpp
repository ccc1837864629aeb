#pragma once

#include <AL/alc.h>
#include <thread>

namespace hb {

// Drives a loopback device in real time and throws the mixed sound away, so sources play,
// advance and finish exactly as on speakers while nothing is heard.
class SilentMixer {
public:
    static constexpr int frequency = 44100;
    static constexpr int channels = 2;

    explicit SilentMixer(ALCdevice* loopback);
    SilentMixer(const SilentMixer&) = delete;
    SilentMixer& operator=(const SilentMixer&) = delete;

private:
    void run(std::stop_token stop);

    ALCdevice* device_;
    std::jthread thread_;
};

} // namespace hb
