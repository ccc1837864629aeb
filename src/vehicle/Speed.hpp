#pragma once

#include "platform/core/Quantity.hpp"

namespace hb {

struct MetresPerSecondUnit {
    static constexpr const char* symbol = "m/s";
};
struct MilesPerHourUnit {
    static constexpr const char* symbol = "mph";
};

// The physics moves the truck in metres per second; its speed limit, the speed shown and the speed
// rules are in miles per hour.
using MetresPerSecond = Quantity<MetresPerSecondUnit>;
using MilesPerHour = Quantity<MilesPerHourUnit>;

constexpr float milesPerHourPerMetrePerSecond = 2.2369363f;

constexpr MilesPerHour toMilesPerHour(MetresPerSecond speed) {
    return MilesPerHour{speed.value * milesPerHourPerMetrePerSecond};
}

} // namespace hb
