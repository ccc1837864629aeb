#pragma once

#include "app/DurationHistogram.hpp"

#include <cstdint>
#include <optional>

namespace hb::app {

// What the frames of a run cost: their wall-clock time, the draw calls of those drawn, and the heap
// allocations of those in the steady part of the run (after start-up, before the level ends).
class FrameStatistics {
public:
    // `drawCalls`: none for a frame that drew no picture (most frames of a headless run).
    void add(double seconds, std::optional<int> drawCalls, std::uint64_t allocations, bool steady);

    const DurationHistogram& frameTimes() const { return frameTimes_; }
    double drawCallsPerFrame() const;                    // over the frames drawn
    int mostDrawCalls() const { return mostDrawCalls_; } // in one frame
    // Over the steady frames; none where allocations are not counted.
    std::optional<double> allocationsPerFrame() const;
    std::uint64_t steadyFrames() const { return steadyFrames_; }

private:
    DurationHistogram frameTimes_;
    std::uint64_t drawCalls_ = 0;
    std::uint64_t drawnFrames_ = 0;
    int mostDrawCalls_ = 0;
    std::uint64_t steadyAllocations_ = 0;
    std::uint64_t steadyFrames_ = 0;
};

} // namespace hb::app
