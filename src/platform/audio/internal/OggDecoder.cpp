/*
 * Turns Ogg Vorbis bytes into interleaved 16-bit samples held in memory. Size, pages, channel
 * count and sample rate are checked before any samples are decoded, and problems found here are
 * thrown. The decoder handle sits in a unique_ptr, so it is closed on those paths too.
 */
#include "platform/audio/internal/OggDecoder.hpp"

#include "platform/audio/internal/OggPageCheck.hpp"

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

// libstb carries the decoder's implementation; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace hb {
namespace {

struct VorbisCloser {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

constexpr int framesPerRead = 4096;

} // namespace

PcmData decodeOgg(std::span<const std::byte> file) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (file.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("the file is too large");
    }
    checkOggPages(file);
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()), &error, nullptr));
    if (!vorbis) {
        throw std::runtime_error("damaged or not Ogg Vorbis data (decoder error " + std::to_string(error) +
                                 ")");
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2) {
        throw std::runtime_error("unsupported channel count " + std::to_string(info.channels) +
                                 "; only mono and stereo are supported");
    }
    if (info.sample_rate == 0 || info.sample_rate > static_cast<unsigned>(INT_MAX)) {
        throw std::runtime_error("invalid sample rate " + std::to_string(info.sample_rate));
    }
    PcmData pcm{{}, info.channels, static_cast<int>(info.sample_rate)};
    // The stream length counts samples per channel: 44100 of them in stereo reserve 88200 values.
    // It only sizes the reservation; the loop below decides how much is stored.
    pcm.samples.reserve(stb_vorbis_stream_length_in_samples(vorbis.get()) *
                        static_cast<std::size_t>(info.channels));
    std::vector<short> chunk(static_cast<std::size_t>(framesPerRead * info.channels));
    // The size passed in counts shorts, 8192 for stereo, but the result counts frames. A stereo
    // read of 1000 frames therefore appends 2000 values, and a result of 0 ends the loop.
    while (const int frames = stb_vorbis_get_samples_short_interleaved(
               vorbis.get(), info.channels, chunk.data(), static_cast<int>(chunk.size()))) {
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    if (pcm.samples.empty()) {
        throw std::runtime_error("the stream holds no samples");
    }
    return pcm;
}

} // namespace hb
