#pragma once

#include "platform/audio/internal/PcmData.hpp"

#include <cstddef>
#include <span>

namespace hb {

// Decodes a RIFF/WAVE file of uncompressed PCM (8 or 16 bits, mono or stereo).
// Throws std::runtime_error naming what is wrong with the data.
PcmData decodeWav(std::span<const std::byte> file);

} // namespace hb
