#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hb {

// A sound held in memory as 16-bit PCM. Copies share the samples. A clip does not need an
// audio device: each device uploads it when a voice first plays it there.
class AudioClip {
public:
    // An invalid clip: plays nothing.
    AudioClip() = default;
    // From samples in memory (channels interleaved), e.g. a generated tone. Logs an error and
    // gives an invalid clip when the layout makes no sense.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    // Reads a WAV (PCM 8/16-bit) or Ogg Vorbis file, recognised by its content. A missing or
    // damaged file logs an error naming it and gives an invalid clip. The name is the file's stem.
    static AudioClip load(const std::filesystem::path& file);

    bool isValid() const { return data_ != nullptr; }
    const std::string& name() const;
    int channels() const;
    int frequency() const;
    std::size_t frames() const;
    float length() const; // seconds
    std::span<const std::int16_t> samples() const;

private:
    struct Data {
        std::string name;
        std::vector<std::int16_t> samples;
        int channels;
        int frequency;
    };
    // The device's buffer cache keys uploads by the shared data and frees them once it is gone.
    friend class BufferCache;

    std::shared_ptr<const Data> data_;
};

} // namespace hb
