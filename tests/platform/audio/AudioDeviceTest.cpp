/*
 * Exercises an audio device from both sides: which output it opens, and what voices do with it,
 * without it and after it is gone. No voice here is handed a device. An open one is expected to be
 * AudioDevice::current() while it lives, and null is expected there after its destruction. The
 * tests therefore keep their devices local, so that none is left over for the next test.
 */
#include "platform/audio/AudioDevice.hpp"

#include "platform/audio/AudioTestSupport.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "platform/core/Log.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace hb {

// Names the parameter in test names and failure messages.
void PrintTo(AudioOutput output, std::ostream* out) {
    *out << (output == AudioOutput::Speakers ? "Speakers" : "Silent");
}

namespace {

using test::makeTone;
using test::waitUntil;

class AudioDeviceOutputs : public testing::TestWithParam<AudioOutput> {};

// Speakers fall back to silent output where there is no sound card (or the test environment
// routes OpenAL to its null driver); either way playback must advance in real time.
TEST_P(AudioDeviceOutputs, PlaysAClipForItsLengthThenStops) {
    AudioDevice device(GetParam());
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(AudioDevice::current(), &device);
    EXPECT_FALSE(device.outputName().empty());

    AudioVoice voice;
    voice.setClip(makeTone(0.3f));
    // Taken before play(), so the measured time can't come out shorter than the playback itself.
    const auto start = std::chrono::steady_clock::now();
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
    ASSERT_TRUE(waitUntil([&] { return !voice.isPlaying(); }));
    const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start;
    // The tone lasts 0.3 s; the bound leaves 50 ms of slack for the output's timing.
    EXPECT_GT(played.count(), 0.25); // not cut short
    EXPECT_EQ(voice.time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(AudioDevice, AudioDeviceOutputs,
                         testing::Values(AudioOutput::Speakers, AudioOutput::Silent),
                         [](const auto& info) { return testing::PrintToString(info.param); });

TEST(AudioDevice, SilentOutputSaysSo) {
    // The history outlives a single test, so messages from earlier ones must go before it is
    // checked for being empty.
    Log::clearHistory();
    const AudioDevice device(AudioOutput::Silent);
    EXPECT_TRUE(device.isSilent());
    EXPECT_TRUE(Log::history().empty());
}

TEST(AudioDevice, NoOutputOpensNothingQuietly) {
    Log::clearHistory();
    const AudioDevice device(AudioOutput::None);
    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(device.isSilent());
    EXPECT_TRUE(Log::history().empty()) << "chosen, so not an error";
    AudioVoice voice;
    voice.setClip(makeTone(0.3f));
    voice.play();
    EXPECT_FALSE(voice.isPlaying());
}

TEST(AudioDevice, WithoutADeviceVoicesDoNothing) {
    // A device leaked by an earlier test would make the checks below meaningless, hence the
    // assert.
    ASSERT_EQ(AudioDevice::current(), nullptr);
    AudioVoice voice;
    voice.setClip(makeTone(0.3f));
    voice.play();
    voice.playOneShot(makeTone(0.1f));
    voice.pause();
    voice.unpause();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.time(), 0.0f);
}

TEST(AudioDevice, VoiceOutlivingItsDeviceFallsSilentThenPlaysOnTheNextOne) {
    AudioVoice voice;
    voice.setClip(makeTone(1.0f));
    voice.setLoop(true);
    // An optional lets the device be destroyed in mid-test while the voice, declared before it,
    // lives on.
    std::optional<AudioDevice> first(std::in_place, AudioOutput::Silent);
    voice.play();
    voice.playOneShot(makeTone(1.0f));
    ASSERT_TRUE(voice.isPlaying());

    first.reset();
    EXPECT_EQ(AudioDevice::current(), nullptr);
    EXPECT_FALSE(voice.isPlaying());
    // With the device gone, these calls must still be harmless to make.
    voice.setVolume(0.5f);
    voice.stop();

    const AudioDevice second(AudioOutput::Silent);
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
    // One source for the main clip; the one-shot begun on the first device is not carried over.
    EXPECT_EQ(second.sourcesInUse(), 1u);
}

TEST(AudioDevice, ListenerKeepsItsSettingsAndClampsVolume) {
    AudioDevice device(AudioOutput::Silent);
    AudioListener& listener = device.listener();
    listener.setPosition({1.0f, 2.0f, 3.0f});
    listener.setOrientation({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // Out of range on both sides: 2 is held at 1 here, and -1 at 0 further down.
    listener.setVolume(2.0f);
    EXPECT_EQ(listener.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(listener.forward(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(listener.volume(), 1.0f);
    listener.setVolume(-1.0f);
    EXPECT_EQ(listener.volume(), 0.0f);
}

} // namespace
} // namespace hb
