/*
 * Checks the master and group volumes by listening to the mix: voices play a known tone on the
 * silent output, and the fixture measures the peak that comes out. The volumes are static state
 * shared by the whole program, not part of a device or voice, so a test has to put back what it
 * changes. A new volume takes a moment to reach the mix, which is why the measurement lets one
 * stretch pass first.
 */
#include "platform/audio/SoundVolumes.hpp"

#include "AudioTestSupport.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioVoice.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

using namespace std::chrono_literals;

// The silent output's own measure of what it mixed: the loudest sample over stretches of real time.
class SoundVolumesTest : public testing::Test {
protected:
    // Runs even when an assertion ended the test early, so the next test starts from full volumes.
    ~SoundVolumesTest() override {
        SoundVolumes::setMaster(1.0f);
        SoundVolumes::set(SoundGroup::Music, 1.0f);
        SoundVolumes::set(SoundGroup::Effects, 1.0f);
    }

    // The quietest of three stretches that were mixed, after one in which the mixer fades gain changes
    // in. A busy machine may hold the mixer's thread back: a stretch with nothing mixed does not count.
    float loudness() {
        // Above what the tones here can reach, so the first counted peak replaces it. It is also
        // what comes back if no stretch was counted.
        float quietest = 2.0f;
        int mixed = 0;
        // Discards the peak gathered before this call.
        device.takeOutputPeak();
        // Ends after four mixed stretches, or gives up after 200 x 40 ms = 8 s.
        for (int stretch = 0; stretch < 200 && mixed < 4; ++stretch) {
            std::this_thread::sleep_for(40ms);
            if (const std::optional<float> peak = device.takeOutputPeak()) {
                // Peaks of 0.73, 0.37, 0.36 and 0.37 give 0.36: the first is skipped as the fade,
                // the rest go through min.
                quietest = mixed == 0 ? quietest : std::min(quietest, *peak);
                ++mixed;
            }
        }
        EXPECT_EQ(mixed, 4) << "the mixer never ran";
        return quietest;
    }

    AudioDevice device{AudioOutput::Silent};
    const AudioClip tone = makeTone(2.0f);
};

TEST_F(SoundVolumesTest, EachVolumeAtZeroSilencesWhatItCovers) {
    ASSERT_TRUE(device.isOpen());
    AudioVoice music;
    music.setGroup(SoundGroup::Music);
    music.setClip(tone);
    music.setLoop(true);
    AudioVoice engine;
    // No group is set, and the cases below expect this voice to follow the Effects volume.
    engine.setClip(tone);
    engine.setLoop(true);
    music.play();
    engine.play();
    const float full = loudness();
    EXPECT_GT(full, 0.2f) << "two tones of 12000 / 32768 each";

    struct Case {
        const char* label;
        float master, musicVolume, effects;
        bool musicHeard, engineHeard;
    };
    const std::vector<Case> cases = {
        {"master at 0", 0.0f, 1.0f, 1.0f, false, false}, {"music at 0", 1.0f, 0.0f, 1.0f, false, true},
        {"effects at 0", 1.0f, 1.0f, 0.0f, true, false}, {"all at 0", 0.0f, 0.0f, 0.0f, false, false},
        {"all back up", 1.0f, 1.0f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SoundVolumes::setMaster(c.master);
        SoundVolumes::set(SoundGroup::Music, c.musicVolume);
        SoundVolumes::set(SoundGroup::Effects, c.effects);
        const float heard = loudness();
        const int voices = (c.musicHeard ? 1 : 0) + (c.engineHeard ? 1 : 0);
        if (voices == 0) {
            // Exactly zero: a volume of 0 must leave no residue, not just something quiet.
            EXPECT_EQ(heard, 0.0f) << "nothing at all in the mix";
        } else {
            // If the tones line up, both give about 0.73 and one about 0.37, half of it and so
            // inside 0.3 to 0.7. With both heard, the level must return to within a tenth of the
            // start.
            EXPECT_GT(heard, full * (voices == 2 ? 0.9f : 0.3f));
            EXPECT_LT(heard, full * (voices == 2 ? 1.1f : 0.7f)) << "one of the two tones";
        }
    }
}

TEST_F(SoundVolumesTest, AVoiceStartedWhileItsGroupIsSilentStaysSilent) {
    // Set before the voice starts, so the volume has to apply at play() and not only when it
    // changes.
    SoundVolumes::set(SoundGroup::Effects, 0.0f);
    AudioVoice horn;
    horn.setClip(tone);
    horn.play();
    horn.playOneShot(tone, 1.0f);
    EXPECT_TRUE(horn.isPlaying());
    EXPECT_EQ(loudness(), 0.0f);
    EXPECT_FLOAT_EQ(horn.volume(), 1.0f) << "the voice's own volume is its own";
    SoundVolumes::set(SoundGroup::Effects, 0.5f);
    // Proves that the voice kept running unheard and comes back without a new play().
    EXPECT_GT(loudness(), 0.1f);
}

TEST(SoundVolumes, AreClampedToTheirRange) {
    SoundVolumes::setMaster(1.5f);
    SoundVolumes::set(SoundGroup::Music, -2.0f);
    EXPECT_EQ(SoundVolumes::master(), 1.0f);
    EXPECT_EQ(SoundVolumes::of(SoundGroup::Music), 0.0f);
    EXPECT_EQ(SoundVolumes::gain(SoundGroup::Music), 0.0f);
    // A plain TEST has no fixture to restore this. The master needs nothing, as 1.5 was already
    // clamped to 1.
    SoundVolumes::set(SoundGroup::Music, 1.0f);
}

} // namespace
} // namespace hb::test
