/*
 * Walks a byte span page by page and throws at the first page that is too short, lacks the page
 * header or fails its checksum. Each length is tested before the bytes it covers are read, so the
 * byte helpers do no bounds checks of their own. After the walk, the last page must have carried
 * the end-of-stream flag.
 */
#include "platform/audio/internal/OggPageCheck.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace hb {
namespace {

constexpr std::size_t pageHeaderSize = 27; // up to and including the segment count
constexpr std::size_t headerTypeAt = 5;
constexpr std::size_t checksumAt = 22;
constexpr std::size_t segmentCountAt = 26;
constexpr unsigned endOfStreamFlag = 0x04;

// The container's CRC-32: polynomial 0x04C11DB7, MSB first, no reflection, no final inversion.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // Entry 1 shows the folding: its single bit reaches the top after seven shifts, and
            // the eighth turns it into 0x04C11DB7.
            value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
        }
        table[i] = value;
    }
    return table;
}();

unsigned byteAt(std::span<const std::byte> data, std::size_t at) {
    return std::to_integer<unsigned>(data[at]);
}

std::uint32_t pageChecksum(std::span<const std::byte> page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The stored checksum was computed with its own field zeroed, so bytes 22 to 25 count as 0
        // but still advance the CRC.
        const bool inChecksumField = i >= checksumAt && i < checksumAt + 4;
        const unsigned byte = inChecksumField ? 0 : byteAt(page, i);
        crc = (crc << 8) ^ crcTable[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

std::uint32_t storedChecksum(std::span<const std::byte> page) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Least significant byte first: 78 56 34 12 reads as 0x12345678.
        value |= static_cast<std::uint32_t>(byteAt(page, checksumAt + i)) << (8 * i);
    }
    return value;
}

bool startsPage(std::span<const std::byte> data, std::size_t at) {
    // The fifth byte is the version of the page structure; a value other than 0 is refused.
    return byteAt(data, at) == 'O' && byteAt(data, at + 1) == 'g' && byteAt(data, at + 2) == 'g' &&
           byteAt(data, at + 3) == 'S' && byteAt(data, at + 4) == 0;
}

} // namespace

void checkOggPages(std::span<const std::byte> file) {
    std::size_t at = 0;
    std::size_t index = 0;
    bool ended = false;
    while (at < file.size()) {
        const std::string page =
            "Ogg page " + std::to_string(index) + " (at byte " + std::to_string(at) + ")";
        if (file.size() - at < pageHeaderSize) {
            throw std::runtime_error(page + " is cut off");
        }
        if (!startsPage(file, at)) {
            throw std::runtime_error(page + " has no page header");
        }
        const std::size_t segments = byteAt(file, at + segmentCountAt);
        std::size_t size = pageHeaderSize + segments;
        if (file.size() - at < size) {
            throw std::runtime_error(page + " is cut off");
        }
        for (std::size_t i = 0; i < segments; ++i) {
            // Each table entry is the length of one segment: entries 255, 255 and 10 make a page
            // of 27 + 3 + 520 = 550 bytes.
            size += byteAt(file, at + pageHeaderSize + i);
        }
        if (file.size() - at < size) {
            throw std::runtime_error(page + " is cut off");
        }
        const auto bytes = file.subspan(at, size);
        if (pageChecksum(bytes) != storedChecksum(bytes)) {
            throw std::runtime_error(page + " is damaged (checksum mismatch)");
        }
        // Overwritten by each page, so the last one decides. An empty span has no page and fails
        // the test after the loop.
        ended = (byteAt(bytes, headerTypeAt) & endOfStreamFlag) != 0;
        at += size;
        ++index;
    }
    if (!ended) {
        throw std::runtime_error("the Ogg stream is cut off (no end-of-stream page)");
    }
}

} // namespace hb
