#pragma once

#include "platform/audio/AudioClip.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace hb::test {

constexpr int toneFrequency = 22050;

// A mono 440 Hz sine of the given length, made in memory.
inline AudioClip makeTone(float seconds, std::string name = "tone") {
    const auto frames = static_cast<std::size_t>(seconds * toneFrequency);
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / toneFrequency;
        samples[i] = static_cast<std::int16_t>(12000.0 * std::sin(phase));
    }
    return AudioClip(std::move(name), std::move(samples), 1, toneFrequency);
}

// Polls until the condition holds or the time runs out; answers whether it held.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace hb::test
