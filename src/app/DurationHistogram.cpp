#include "app/DurationHistogram.hpp"

#include <algorithm>
#include <cmath>

namespace hb::app {

namespace {
constexpr double shortest = 1e-7; // s, the lower edge of the first bin
constexpr double growth = 1.01;   // each bin 1 % wider than the one before
const double logGrowth = std::log(growth);
} // namespace

void DurationHistogram::add(double seconds) {
    const double bin = seconds > shortest ? std::log(seconds / shortest) / logGrowth : 0.0;
    const auto index = static_cast<std::size_t>(std::min(bin, static_cast<double>(binCount - 1)));
    ++bins_[index];
    ++count_;
}

double DurationHistogram::quantile(double q) const {
    if (count_ == 0) {
        return 0.0;
    }
    const auto rank =
        static_cast<std::uint64_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < binCount; ++i) {
        seen += bins_[i];
        if (seen >= std::max<std::uint64_t>(rank, 1)) {
            return shortest * std::pow(growth, static_cast<double>(i) + 0.5); // the middle of the bin
        }
    }
    return shortest * std::pow(growth, static_cast<double>(binCount));
}

} // namespace hb::app
