/*
 * A background thread pulls audio from a loopback device at the pace of a steady clock and keeps
 * the loudest magnitude in an atomic. takePeak fetches and resets that value from another thread.
 * A separate flag tells mixed silence from no mixing at all.
 */
#include "platform/audio/internal/SilentMixer.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace hb {
namespace {

constexpr std::int64_t framesPerRender = 512;
// After a stall (a debugger, a suspended process) the mixer skips ahead rather than
// rendering minutes of sound in one burst.
constexpr std::int64_t maxCatchUpFrames = SilentMixer::frequency;
constexpr auto pollInterval = std::chrono::milliseconds(5);

} // namespace

// The thread uses the other members, so thread_ is declared last: it starts after they are set,
// and stops and joins before they are destroyed.
SilentMixer::SilentMixer(ALCdevice* loopback)
    : device_(loopback)
    , thread_([this](std::stop_token stop) { run(stop); }) {}

void SilentMixer::run(std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    std::vector<float> scratch(static_cast<std::size_t>(framesPerRender * channels));
    const Clock::time_point start = Clock::now();
    std::int64_t rendered = 0;
    while (!stop.stop_requested()) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        // Counted from the start, so rounding never accumulates: 10 ms gives 441 frames.
        const std::int64_t due = elapsed.count() * frequency / 1'000'000;
        rendered = std::max(rendered, due - maxCatchUpFrames);
        while (rendered < due) {
            const std::int64_t frames = std::min(framesPerRender, due - rendered);
            alcRenderSamplesSOFT(device_, scratch.data(), static_cast<ALCsizei>(frames));
            rendered += frames;
            float loudest = 0.0f;
            for (std::int64_t i = 0; i < frames * channels; ++i) {
                loudest = std::max(loudest, std::abs(scratch[static_cast<std::size_t>(i)]));
            }
            float seen = peak_.load(std::memory_order_relaxed);
            // A failed exchange reloads seen, so the loop ends once the stored peak is at least as
            // loud.
            while (loudest > seen && !peak_.compare_exchange_weak(seen, loudest, std::memory_order_relaxed)) {
            }
            // Released after the peak is stored, so a takePeak that sees the flag also sees that
            // peak.
            mixedSinceTaken_.store(true, std::memory_order_release);
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

std::optional<float> SilentMixer::takePeak() {
    if (!mixedSinceTaken_.exchange(false, std::memory_order_acquire)) {
        return std::nullopt;
    }
    return peak_.exchange(0.0f, std::memory_order_relaxed);
}

} // namespace hb
