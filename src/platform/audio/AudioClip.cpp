/*
 * Turns a sound file or raw samples into an immutable, shared block of PCM data. Loading reads the
 * whole file, picks a decoder by the leading bytes and passes the result to the checking
 * constructor. The helpers report failure by throwing, and load turns that into a logged error and
 * an invalid clip. The accessors answer for an invalid clip with zero or empty values.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/audio/internal/OggDecoder.hpp"
#include "platform/audio/internal/WavDecoder.hpp"
#include "platform/core/Log.hpp"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace hb {
namespace {

std::vector<std::byte> readFile(const std::filesystem::path& file) {
    std::error_code error;
    // The overloads taking an error code return false on failure instead of throwing, so the
    // reason given is one of the two texts below.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error(std::filesystem::exists(file, error) ? "not a regular file"
                                                                      : "file not found");
    }
    // Opened at its end so that tellg gives the size; the seek back to the start must come before
    // the read. An empty file gives no bytes and is then rejected by decode.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        throw std::runtime_error("cannot open the file");
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read the file");
    }
    return bytes;
}

bool startsWith(std::span<const std::byte> data, std::string_view magic) {
    // Data shorter than the magic cannot match, and this keeps the loop within bounds.
    if (data.size() < magic.size()) {
        return false;
    }
    for (std::size_t i = 0; i < magic.size(); ++i) {
        if (std::to_integer<char>(data[i]) != magic[i]) {
            return false;
        }
    }
    return true;
}

PcmData decode(std::span<const std::byte> data) {
    if (startsWith(data, "RIFF")) {
        return decodeWav(data);
    }
    if (startsWith(data, "OggS")) {
        return decodeOgg(data);
    }
    throw std::runtime_error("not a WAV or Ogg Vorbis file");
}

// The name accessor returns a reference, so an invalid clip needs a string that outlives the call.
const std::string& emptyName() {
    static const std::string empty;
    return empty;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency) {
    std::string problem;
    // The channel count is tested first because the last test divides by it. Seven samples on two
    // channels leave one over and are refused.
    if (channels != 1 && channels != 2) {
        problem = "channel count " + std::to_string(channels) + " is not 1 or 2";
    } else if (frequency <= 0) {
        problem = "frequency " + std::to_string(frequency) + " is not positive";
    } else if (samples.empty()) {
        problem = "no samples";
    } else if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        problem = std::to_string(samples.size()) + " samples do not fill whole frames of " +
                  std::to_string(channels) + " channels";
    }
    if (!problem.empty()) {
        Log::error("Audio clip \"" + name + "\": " + problem);
        return;
    }
    data_ = std::make_shared<const Data>(Data{std::move(name), std::move(samples), channels, frequency});
}

AudioClip AudioClip::load(const std::filesystem::path& file) {
    try {
        // The file's bytes are a temporary that lasts until the end of this statement, long enough
        // for the decoder; the samples it returns are owned by the result.
        PcmData pcm = decode(readFile(file));
        return AudioClip(file.stem().string(), std::move(pcm.samples), pcm.channels, pcm.frequency);
    } catch (const std::exception& problem) {
        Log::error("Audio clip \"" + file.string() + "\": " + problem.what());
        return {};
    }
}

const std::string& AudioClip::name() const {
    return data_ ? data_->name : emptyName();
}

int AudioClip::channels() const {
    return data_ ? data_->channels : 0;
}

int AudioClip::frequency() const {
    return data_ ? data_->frequency : 0;
}

std::size_t AudioClip::frames() const {
    // A frame holds one sample per channel: 88200 stereo samples make 44100 frames, which last one
    // second at 44100 Hz.
    return data_ ? data_->samples.size() / static_cast<std::size_t>(data_->channels) : 0;
}

float AudioClip::length() const {
    return data_ ? static_cast<float>(frames()) / static_cast<float>(data_->frequency) : 0.0f;
}

std::span<const std::int16_t> AudioClip::samples() const {
    return data_ ? std::span<const std::int16_t>(data_->samples) : std::span<const std::int16_t>();
}

} // namespace hb
