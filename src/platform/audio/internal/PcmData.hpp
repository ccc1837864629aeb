#pragma once

#include <cstdint>
#include <vector>

namespace hb {

// Decoded sound: signed 16-bit samples, channels interleaved.
struct PcmData {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int frequency = 0; // frames per second
};

} // namespace hb
