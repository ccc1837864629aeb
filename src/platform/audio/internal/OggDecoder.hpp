#pragma once

#include "platform/audio/internal/PcmData.hpp"

#include <cstddef>
#include <span>

namespace hb {

// Decodes an Ogg Vorbis file (mono or stereo) completely into memory.
// Throws std::runtime_error naming what is wrong with the data.
PcmData decodeOgg(std::span<const std::byte> file);

} // namespace hb
