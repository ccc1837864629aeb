/*
 * Turns the bytes of a RIFF/WAVE file into interleaved 16-bit samples. decodeWav walks the chunks
 * until it has both a format and a data chunk, in either order, and converts the samples after the
 * walk, because their layout depends on the format. Lengths are checked before a chunk body is
 * handed on, and the small read helpers rely on their callers for that.
 */
#include "platform/audio/internal/WavDecoder.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hb {
namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatExtensible = 0xFFFE;
constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t fmtMinimumSize = 16;
constexpr std::size_t fmtExtensibleSize = 40;
constexpr std::size_t subFormatOffset = 24; // the first two bytes of the sub-format GUID are the format tag

// Little-endian: the bytes 44 AC read as 0xAC44, which is 44100.
std::uint16_t readU16(std::span<const std::byte> data, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(data[at]) |
                                      std::to_integer<unsigned>(data[at + 1]) << 8);
}

std::uint32_t readU32(std::span<const std::byte> data, std::size_t at) {
    return static_cast<std::uint32_t>(readU16(data, at)) | static_cast<std::uint32_t>(readU16(data, at + 2))
                                                               << 16;
}

bool hasTag(std::span<const std::byte> data, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (std::to_integer<char>(data[at + i]) != tag[i]) {
            return false;
        }
    }
    return true;
}

std::string tagAt(std::span<const std::byte> data, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        tag += std::to_integer<char>(data[at + i]);
    }
    return tag;
}

struct WavFormat {
    int channels;
    int frequency;
    int bitsPerSample;
};

WavFormat readFormat(std::span<const std::byte> fmt) {
    if (fmt.size() < fmtMinimumSize) {
        throw std::runtime_error("the fmt chunk is too short");
    }
    std::uint16_t tag = readU16(fmt, 0);
    // The extensible form keeps the real format tag in the sub-format. A chunk too short to hold
    // one keeps the tag 0xFFFE and is refused below.
    if (tag == formatExtensible && fmt.size() >= fmtExtensibleSize) {
        tag = readU16(fmt, subFormatOffset);
    }
    if (tag != formatPcm) {
        throw std::runtime_error("unsupported encoding (format tag " + std::to_string(tag) +
                                 "); only uncompressed PCM is supported");
    }
    // A sample rate above 2147483647 turns negative in the cast to int and is caught by the last
    // test.
    WavFormat format{readU16(fmt, 2), static_cast<int>(readU32(fmt, 4)), readU16(fmt, 14)};
    if (format.channels != 1 && format.channels != 2) {
        throw std::runtime_error("unsupported channel count " + std::to_string(format.channels) +
                                 "; only mono and stereo are supported");
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        throw std::runtime_error("unsupported sample size of " + std::to_string(format.bitsPerSample) +
                                 " bits; only 8 and 16 bits are supported");
    }
    if (format.frequency <= 0) {
        throw std::runtime_error("the sample rate is not positive");
    }
    return format;
}

// Relies on the limits set by readFormat: with 8 or 16 bits and one or two channels, frameSize is
// 1, 2 or 4, so the division below never meets a zero.
std::vector<std::int16_t> readSamples(std::span<const std::byte> data, const WavFormat& format) {
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bitsPerSample) / 8;
    const std::size_t frameSize = bytesPerSample * static_cast<std::size_t>(format.channels);
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2
    // frames, so 4 samples.
    const std::size_t count = data.size() / frameSize * static_cast<std::size_t>(format.channels);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The 8-bit scaling cannot overflow: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV samples are unsigned around 128.
            samples[i] = static_cast<std::int16_t>((std::to_integer<int>(data[i]) - 128) * 256);
        } else {
            samples[i] = static_cast<std::int16_t>(readU16(data, i * 2));
        }
    }
    return samples;
}

} // namespace

PcmData decodeWav(std::span<const std::byte> file) {
    if (file.size() < riffHeaderSize || !hasTag(file, 0, "RIFF") || !hasTag(file, 8, "WAVE")) {
        throw std::runtime_error("not a WAV file (no RIFF/WAVE header)");
    }
    std::optional<WavFormat> format;
    std::optional<std::span<const std::byte>> data;
    std::size_t at = riffHeaderSize;
    // Ends once both chunks are found, so whatever follows them is not checked. Fewer than 8
    // leftover bytes cannot hold a chunk header and are ignored.
    while (at + chunkHeaderSize <= file.size() && !(format && data)) {
        const std::string tag = tagAt(file, at);
        const std::size_t size = readU32(file, at + 4);
        const std::size_t bodyAt = at + chunkHeaderSize;
        // Compares with the bytes that are left, since bodyAt + size could wrap where std::size_t
        // has 32 bits. The loop condition keeps bodyAt within the file, so the subtraction cannot
        // wrap.
        if (size > file.size() - bodyAt) {
            throw std::runtime_error("the '" + tag + "' chunk is cut off (file truncated)");
        }
        const auto body = file.subspan(bodyAt, size);
        if (tag == "fmt ") {
            format = readFormat(body);
        } else if (tag == "data") {
            // A view into file, not a copy. If data chunks repeat before the fmt chunk, the last
            // of them is used.
            data = body;
        }
        // A body of 5 bytes moves on by 8 + 5 + 1 = 14. When the final pad byte is absent, at
        // lands one past the end and the loop condition stops the walk.
        at = bodyAt + size + size % 2; // chunks are padded to an even size
    }
    if (!format) {
        throw std::runtime_error("no fmt chunk");
    }
    if (!data) {
        throw std::runtime_error("no data chunk");
    }
    PcmData pcm{readSamples(*data, *format), format->channels, format->frequency};
    // Catches an empty data chunk and also one shorter than a single frame.
    if (pcm.samples.empty()) {
        throw std::runtime_error("the data chunk holds no samples");
    }
    return pcm;
}

} // namespace hb
