#pragma once

#include <array>
#include <cstdint>

namespace hb::app {

// Durations counted in bins 1 % wide from 0.1 µs to 10 s, so that a run of any length keeps its
// median and percentiles without storing a sample or allocating.
//
//   DurationHistogram frames;
//   frames.add(0.0021);                      // seconds
//   double median = frames.quantile(0.5);   // seconds, within 1 %; 0 while empty
class DurationHistogram {
public:
    void add(double seconds);
    // The duration below which the share q (0..1) of the samples lie.
    double quantile(double q) const;
    std::uint64_t count() const { return count_; }

private:
    static constexpr std::size_t binCount = 1852;
    std::array<std::uint32_t, binCount> bins_{};
    std::uint64_t count_ = 0;
};

} // namespace hb::app
