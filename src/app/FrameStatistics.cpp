/*
 * Adds up the cost of frames as running totals, so memory does not grow with the run. Every frame
 * goes into the time histogram, while draw calls and allocations have their own frame counts to
 * divide by.
 */
#include "app/FrameStatistics.hpp"

#include "app/AllocationCounter.hpp"

#include <algorithm>

namespace hb::app {

void FrameStatistics::add(double seconds, std::optional<int> drawCalls, std::uint64_t allocations,
                          bool steady) {
    frameTimes_.add(seconds);
    // A frame drawn with zero calls still counts as drawn; only an absent value is left out.
    if (drawCalls) {
        drawCalls_ += static_cast<std::uint64_t>(*drawCalls);
        ++drawnFrames_;
        mostDrawCalls_ = std::max(mostDrawCalls_, *drawCalls);
    }
    if (steady) {
        steadyAllocations_ += allocations;
        ++steadyFrames_;
    }
}

double FrameStatistics::drawCallsPerFrame() const {
    return drawnFrames_ == 0 ? 0.0 : static_cast<double>(drawCalls_) / static_cast<double>(drawnFrames_);
}

std::optional<double> FrameStatistics::allocationsPerFrame() const {
    // None means not measured, which a reader can tell from a measured 0.
    if (!allocationsCounted()) {
        return std::nullopt;
    }
    return steadyFrames_ == 0 ? 0.0
                              : static_cast<double>(steadyAllocations_) / static_cast<double>(steadyFrames_);
}

} // namespace hb::app
