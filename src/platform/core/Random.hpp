#pragma once

#include <cstdint>

namespace hb {

// Every random draw of the game comes from here, so a run is repeatable from its seed.
class Random {
public:
    static void seed(std::uint32_t seed);
    static float value();                     // [0, 1]
    static float range(float min, float max); // [min, max]
    static int range(int min, int max);       // [min, max), max excluded
};

} // namespace hb
