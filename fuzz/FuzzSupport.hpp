#pragma once

#include "platform/core/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace hb::fuzz {

// The input as text; the log stays quiet and keeps no history across inputs.
inline std::string textOf(const std::uint8_t* data, std::size_t size) {
    Log::setEcho(false);
    Log::clearHistory();
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace hb::fuzz
