/*
 * Checks that a clip reports its layout from samples in memory, decodes WAV and Ogg Vorbis files
 * to signed 16-bit samples, and turns into an invalid clip with one logged error when the input is
 * bad. The helpers build file images byte by byte, good or with a fault; the fixture class writes
 * them to a temporary folder, from which the tests load them. The log history outlives a single
 * test, so it is cleared before its entries are counted.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void append16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void append32(Bytes& out, std::uint32_t value) {
    append16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    append16(out, static_cast<std::uint16_t>(value >> 16));
}

// The declared size is a separate argument so that a chunk can claim more than it holds. An odd
// body gets a pad byte which the size does not count: three bytes are declared as 3 and take up 4.
void appendChunk(Bytes& out, const std::string& tag, const Bytes& body, std::uint32_t declaredSize) {
    out.insert(out.end(), tag.begin(), tag.end());
    append32(out, declaredSize);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
}

void appendChunk(Bytes& out, const std::string& tag, const Bytes& body) {
    appendChunk(out, tag, body, static_cast<std::uint32_t>(body.size()));
}

// The defaults describe a valid file, 16-bit mono PCM at 8000 Hz, so a test names just the fields
// it changes.
struct WavLayout {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    bool extensible = false;    // WAVE_FORMAT_EXTENSIBLE header carrying formatTag as sub-format
    bool oddChunkFirst = false; // an odd-sized chunk to skip before fmt, with its pad byte
    bool withFmt = true;
    bool withData = true;
    std::uint32_t dataSizeExtra = 0; // declares more data than the file holds
};

Bytes buildWav(const WavLayout& layout, const Bytes& data = {}) {
    Bytes fmt;
    append16(fmt, layout.extensible ? 0xFFFE : layout.formatTag);
    append16(fmt, layout.channels);
    append32(fmt, layout.rate);
    // Bytes in one frame across the channels: 2 * 16 / 8 = 4 for 16-bit stereo.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(layout.channels * layout.bits / 8);
    append32(fmt, layout.rate * blockAlign);
    append16(fmt, blockAlign);
    append16(fmt, layout.bits);
    if (layout.extensible) {
        // The extension holds 2 bytes of valid bits, 4 of channel mask and 16 of sub-format,
        // together 22.
        append16(fmt, 22); // extension size
        append16(fmt, layout.bits);
        append32(fmt, 0); // channel mask
        // The sub-format is a GUID whose first two bytes carry the real format tag; the 14 fixed
        // bytes after them complete the 16.
        append16(fmt, layout.formatTag);
        const Bytes guidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), guidTail.begin(), guidTail.end());
    }
    Bytes chunks;
    if (layout.oddChunkFirst) {
        appendChunk(chunks, "LIST", {'a', 'b', 'c'});
    }
    if (layout.withFmt) {
        appendChunk(chunks, "fmt ", fmt);
    }
    if (layout.withData) {
        appendChunk(chunks, "data", data, static_cast<std::uint32_t>(data.size()) + layout.dataSizeExtra);
    }
    Bytes file = {'R', 'I', 'F', 'F'};
    // The RIFF size covers the WAVE mark and the chunks but not the 8 bytes before them, hence +
    // 4. It matches the bytes present even when dataSizeExtra makes the data chunk claim more.
    append32(file, static_cast<std::uint32_t>(chunks.size() + 4));
    file.insert(file.end(), {'W', 'A', 'V', 'E'});
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

// One whole Ogg page that ends its stream, with a correct checksum.
Bytes oggPage(const Bytes& payload) {
    Bytes page = {'O', 'g', 'g', 'S', 0, 0x04};
    // Leaves zeros in the remaining header fields. The checksum field, bytes 22 to 25, must be
    // zero while the checksum is computed.
    page.resize(26, 0);
    page.push_back(1); // one segment
    // One table entry holds the packet length, so the payload must stay under 255 bytes: 255 would
    // mean that the packet goes on.
    page.push_back(static_cast<std::uint8_t>(payload.size()));
    page.insert(page.end(), payload.begin(), payload.end());
    // Ogg's CRC starts at 0, takes the highest bit first and is not inverted at the end, so the
    // usual zlib crc32 would give another value.
    std::uint32_t crc = 0;
    for (const std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    for (int i = 0; i < 4; ++i) {
        page[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return page;
}

// Adds the 27 fixed bytes, the segment table and the lengths listed in it; a page with one
// five-byte segment has 27 + 1 + 5 = 33. The input must hold a whole header and table.
std::size_t firstOggPageSize(const Bytes& ogg) {
    const std::size_t segments = ogg[26];
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        size += ogg[27 + i];
    }
    return size;
}

std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(HB_SOURCE_DIR) / "tests/platform/audio/fixtures" / name;
}

// A file that cannot be opened gives an empty result, which the caller has to check.
Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AudioClipFiles : public testing::Test {
protected:
    void SetUp() override { Log::clearHistory(); }

    std::filesystem::path write(const std::string& name, const Bytes& bytes) const {
        const auto path = dir_ / name;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // scratch_ must stay above dir_: members are set up in order of declaration, and dir_ refers
    // to the path that scratch_ gives.
    const TempDir scratch_;
    const std::filesystem::path& dir_ = scratch_.path();
};

TEST(AudioClip, MemorySamplesGiveLengthChannelsAndFrequency) {
    // 8000 samples in 2 channels are 4000 frames, which at 16000 per second last 0.25 s.
    const AudioClip clip("beep", std::vector<std::int16_t>(8000, 0), 2, 16000);
    ASSERT_TRUE(clip.isValid());
    EXPECT_EQ(clip.name(), "beep");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 16000);
    EXPECT_EQ(clip.frames(), 4000u);
    EXPECT_FLOAT_EQ(clip.length(), 0.25f);
}

TEST(AudioClip, NonsenseMemoryLayoutGivesInvalidClipAndNamesIt) {
    struct Case {
        const char* what;
        std::size_t samples;
        int channels;
        int frequency;
    };
    const std::vector<Case> cases = {
        {"no channels", 4, 0, 8000}, {"three channels", 6, 3, 8000},      {"zero frequency", 4, 1, 0},
        {"no samples", 0, 1, 8000},  {"half a stereo frame", 5, 2, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clearHistory();
        const AudioClip clip("bad", std::vector<std::int16_t>(c.samples, 0), c.channels, c.frequency);
        EXPECT_FALSE(clip.isValid());
        EXPECT_EQ(clip.length(), 0.0f);
        ASSERT_EQ(Log::history().size(), 1u);
        EXPECT_EQ(Log::history()[0].level, LogLevel::Error);
        EXPECT_NE(Log::history()[0].text.find("\"bad\""), std::string::npos);
    }
}

TEST_F(AudioClipFiles, WavVariantsDecodeToSigned16BitSamples) {
    struct Case {
        const char* what;
        WavLayout layout;
        Bytes data;
        int channels;
        std::vector<std::int16_t> samples;
    };
    // 8-bit values become (byte - 128) * 256: 0x00 gives -32768, 0x80 gives 0, 0xFF gives 32512.
    // The last case has 6 bytes for 4-byte frames; the half frame is dropped without a log entry,
    // though half a frame in memory makes a clip invalid.
    const std::vector<Case> cases = {
        {"16-bit mono", {}, {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x00}, 1, {-32768, 32767, 1}},
        {"8-bit stereo is unsigned around 128",
         {.channels = 2, .bits = 8},
         {0x00, 0x80, 0xFF, 0x80},
         2,
         {-32768, 0, 32512, 0}},
        {"extensible header", {.extensible = true}, {0x10, 0x00}, 1, {16}},
        {"odd-sized chunk skipped with its pad byte", {.oddChunkFirst = true}, {0x10, 0x00}, 1, {16}},
        {"trailing partial frame dropped", {.channels = 2}, {1, 0, 2, 0, 3, 0}, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioClip clip = AudioClip::load(write("sound.wav", buildWav(c.layout, c.data)));
        ASSERT_TRUE(clip.isValid());
        EXPECT_EQ(clip.name(), "sound");
        EXPECT_EQ(clip.channels(), c.channels);
        EXPECT_EQ(clip.frequency(), 8000);
        EXPECT_EQ(std::vector<std::int16_t>(clip.samples().begin(), clip.samples().end()), c.samples);
    }
    EXPECT_TRUE(Log::history().empty());
}

TEST_F(AudioClipFiles, OggVorbisFixtureDecodes) {
    const AudioClip clip = AudioClip::load(fixture("tone.ogg"));
    ASSERT_TRUE(clip.isValid());
    EXPECT_EQ(clip.name(), "tone");
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frequency(), 22050);
    EXPECT_NEAR(clip.length(), 0.25f, 0.01f);
    // The fixture is a sine at half of full scale: decoding garbage or silence misses that.
    int peak = 0;
    for (const std::int16_t sample : clip.samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_NEAR(peak, 16384, 3000);
}

TEST_F(AudioClipFiles, MissingOrDamagedFileLogsErrorNamingItAndGivesInvalidClip) {
    const Bytes ogg = readBytes(fixture("tone.ogg"));
    // Guards the byte changed at index 1000 and the cuts below, and fails if the fixture could not
    // be read.
    ASSERT_GT(ogg.size(), 1000u);
    Bytes flipped = ogg;
    flipped[1000] ^= 0xFF;
    struct Case {
        const char* what;
        std::string file;
        Bytes bytes;
        bool create;
        const char* reason;
    };
    // The bytes are chosen so that the named fault is the one met: the 24-bit and three-channel
    // data, for instance, are one whole frame long, 3 and 6 bytes.
    const std::vector<Case> cases = {
        {"missing", "missing.wav", {}, false, "file not found"},
        {"empty", "empty.wav", {}, true, "not a WAV or Ogg Vorbis file"},
        {"RIFF of another kind",
         "avi.wav",
         {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
         true,
         "no RIFF/WAVE header"},
        {"data cut off", "cut.wav", buildWav({.dataSizeExtra = 100}, {1, 0}), true, "cut off"},
        {"no fmt chunk", "nofmt.wav", buildWav({.withFmt = false}, {1, 0}), true, "no fmt chunk"},
        {"no data chunk", "nodata.wav", buildWav({.withData = false}), true, "no data chunk"},
        {"empty data chunk", "nosamples.wav", buildWav({}), true, "no samples"},
        {"24-bit", "deep.wav", buildWav({.bits = 24}, {1, 2, 3}), true, "24 bits"},
        {"compressed", "adpcm.wav", buildWav({.formatTag = 2}, {1, 0}), true, "format tag 2"},
        {"three channels", "surround.wav", buildWav({.channels = 3}, {1, 0, 2, 0, 3, 0}), true,
         "channel count 3"},
        {"Ogg cut inside a page", "cut.ogg", Bytes(ogg.begin(), ogg.begin() + 200), true, "cut off"},
        {"Ogg cut between pages", "short.ogg", Bytes(ogg.begin(), ogg.begin() + firstOggPageSize(ogg)), true,
         "no end-of-stream page"},
        {"Ogg with a damaged byte", "flipped.ogg", flipped, true, "checksum mismatch"},
        {"Ogg pages holding no Vorbis", "text.ogg", oggPage({'h', 'e', 'l', 'l', 'o'}), true,
         "not Ogg Vorbis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clearHistory();
        // The missing file is the one case that is not written; its path is just named.
        const auto path = c.create ? write(c.file, c.bytes) : dir_ / c.file;
        const AudioClip clip = AudioClip::load(path);
        EXPECT_FALSE(clip.isValid());
        EXPECT_EQ(clip.frames(), 0u);
        ASSERT_EQ(Log::history().size(), 1u);
        const LogEntry& entry = Log::history()[0];
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_NE(entry.text.find(path.string()), std::string::npos) << entry.text;
        EXPECT_NE(entry.text.find(c.reason), std::string::npos) << entry.text;
    }
}

} // namespace
} // namespace hb
