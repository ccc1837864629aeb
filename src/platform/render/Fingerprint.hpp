#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hb {

// A 64-bit fingerprint of bytes (FNV-1a), for telling whether what a cached file was made from is
// still what it would be made from now. Chain calls to take in several pieces.
constexpr std::uint64_t kFingerprintStart = 14695981039346656037ull;

inline std::uint64_t fingerprint(const void* bytes, std::size_t count,
                                 std::uint64_t hash = kFingerprintStart) {
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
    }
    return hash;
}

// The fingerprint as 16 hexadecimal digits, for file names.
inline std::string fingerprintText(std::uint64_t hash) {
    std::string text(16, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, hash >>= 4) {
        *digit = "0123456789abcdef"[hash & 15u];
    }
    return text;
}

} // namespace hb
