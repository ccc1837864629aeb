/*
 * Runs voices against a silent device in real time and checks their playback state, their position
 * and the number of sources they hold. The device's sources are a limited pool shared by its
 * voices: a voice takes one for its main clip and more for one-shots, and gives them back when it
 * is destroyed. Because clips advance with the clock, the tone lengths and waits are chosen so
 * that a clip is surely still running, or surely over, when it is checked.
 */
#include "platform/audio/AudioVoice.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioTestSupport.hpp"
#include "platform/core/Log.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace hb {
namespace {

using test::makeTone;
using test::waitUntil;
using namespace std::chrono_literals;

class AudioVoiceTest : public testing::Test {
protected:
    // Runs after device_ has been constructed, so anything logged while opening it is dropped too
    // and a test sees just its own messages.
    void SetUp() override { Log::clearHistory(); }

    // Outlives the voices, which are locals of the test bodies and so are destroyed first.
    AudioDevice device_{AudioOutput::Silent};
};

enum class State { Stopped, Playing, Paused };

// Stopped has no query of its own here: it is what remains when a voice is neither playing nor
// paused.
State stateOf(const AudioVoice& voice) {
    if (voice.isPlaying()) {
        return State::Playing;
    }
    return voice.isPaused() ? State::Paused : State::Stopped;
}

enum class Op { Play, Pause, Unpause, Stop };

void apply(AudioVoice& voice, Op op) {
    switch (op) {
    case Op::Play:
        voice.play();
        break;
    case Op::Pause:
        voice.pause();
        break;
    case Op::Unpause:
        voice.unpause();
        break;
    case Op::Stop:
        voice.stop();
        break;
    }
}

// Where the voice should be after the operation: Start means under 0.1 s, Kept means no earlier
// than just before it.
enum class Position { Start, Kept };

// Covers the full table of three states by four operations. Play restarts from the beginning even
// when playing or paused, while unpause resumes a paused voice and leaves a stopped one alone.
TEST_F(AudioVoiceTest, PlayPauseUnpauseStopTransitions) {
    struct Case {
        State from;
        Op op;
        State to;
        Position position;
    };
    const Case cases[] = {
        {State::Stopped, Op::Play, State::Playing, Position::Start},
        {State::Stopped, Op::Pause, State::Stopped, Position::Start},
        {State::Stopped, Op::Unpause, State::Stopped, Position::Start},
        {State::Stopped, Op::Stop, State::Stopped, Position::Start},
        {State::Playing, Op::Play, State::Playing, Position::Start},
        {State::Playing, Op::Pause, State::Paused, Position::Kept},
        {State::Playing, Op::Unpause, State::Playing, Position::Kept},
        {State::Playing, Op::Stop, State::Stopped, Position::Start},
        {State::Paused, Op::Play, State::Playing, Position::Start},
        {State::Paused, Op::Pause, State::Paused, Position::Kept},
        {State::Paused, Op::Unpause, State::Playing, Position::Kept},
        {State::Paused, Op::Stop, State::Stopped, Position::Start},
    };
    // Long enough not to reach its end by itself during a case, which would look like a stop.
    const AudioClip clip = makeTone(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << static_cast<int>(c.from) << " op " << static_cast<int>(c.op));
        AudioVoice voice;
        voice.setClip(clip);
        voice.play();
        if (c.from == State::Stopped) {
            voice.stop();
        } else {
            // Waiting for 0.2 s keeps the outcomes apart: a restarted clip reads below 0.1 s, a
            // kept position at least 0.2 s.
            ASSERT_TRUE(waitUntil([&] { return voice.time() >= 0.2f; }));
            if (c.from == State::Paused) {
                voice.pause();
            }
        }
        ASSERT_EQ(stateOf(voice), c.from);
        const float before = voice.time();
        apply(voice, c.op);
        EXPECT_EQ(stateOf(voice), c.to);
        if (c.position == Position::Kept) {
            // Not an equality, since a playing voice moves on between the two readings.
            EXPECT_GE(voice.time(), before);
        } else {
            EXPECT_LT(voice.time(), 0.1f);
        }
    }
}

TEST_F(AudioVoiceTest, ClipStopsAtItsEndUnlessLooping) {
    const AudioClip clip = makeTone(0.2f);
    AudioVoice once;
    AudioVoice looping;
    once.setClip(clip);
    looping.setClip(clip);
    looping.setLoop(true);
    once.play();
    looping.play();
    ASSERT_TRUE(waitUntil([&] { return !once.isPlaying(); }));
    std::this_thread::sleep_for(300ms); // past the end once more
    EXPECT_TRUE(looping.isPlaying());
    // The position wraps with each pass: after about 0.5 s of looping, a time that merely added up
    // would exceed the 0.2 s clip.
    EXPECT_LT(looping.time(), clip.length());
}

TEST_F(AudioVoiceTest, OneShotsLayerOverTheMainClip) {
    AudioVoice voice;
    voice.setClip(makeTone(2.0f));
    voice.play();
    ASSERT_TRUE(waitUntil([&] { return voice.time() >= 0.1f; }));
    const float before = voice.time();
    const AudioClip click = makeTone(0.05f, "click");
    voice.playOneShot(click);
    voice.playOneShot(click, 0.5f);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_GE(voice.time(), before); // not restarted
    // One source for the main clip and one for each of the two clicks.
    EXPECT_EQ(device_.sourcesInUse(), 3u);

    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
    // The stopped main clip still holds its source.
    EXPECT_EQ(device_.sourcesInUse(), 1u); // the one-shots' sources went back to the pool
}

TEST_F(AudioVoiceTest, OneShotSourcesAreReusedAndCapped) {
    AudioVoice voice;
    const AudioClip click = makeTone(0.05f, "click");
    voice.playOneShot(click);
    EXPECT_FALSE(voice.isPlaying()); // only the main clip counts
    ASSERT_EQ(device_.sourcesInUse(), 1u);
    // Four times the length of the 50 ms click, so its source is free to be used again.
    std::this_thread::sleep_for(200ms); // the click has finished
    voice.playOneShot(click);
    EXPECT_EQ(device_.sourcesInUse(), 1u);

    // Three times the cap, with tones of 1 s that don't finish during the loop. No main clip was
    // played, so the final count is exactly the cap.
    for (std::size_t i = 0; i < 3 * AudioVoice::maxOneShots; ++i) {
        voice.playOneShot(makeTone(1.0f));
    }
    EXPECT_EQ(device_.sourcesInUse(), AudioVoice::maxOneShots);
}

TEST_F(AudioVoiceTest, SourcesAreBoundedAndReturnedWhenVoicesGo) {
    const AudioClip clip = makeTone(1.0f);
    {
        // Held by pointer, so the vector can grow without moving the voices themselves.
        std::vector<std::unique_ptr<AudioVoice>> voices;
        // More voices than the device has sources for. Those that come first keep theirs; a later
        // one is refused rather than taking a source from a playing voice.
        for (int i = 0; i < 300; ++i) {
            voices.push_back(std::make_unique<AudioVoice>());
            voices.back()->setClip(clip);
            voices.back()->play();
        }
        EXPECT_LT(device_.sourcesInUse(), voices.size());
        EXPECT_TRUE(voices.front()->isPlaying());
        EXPECT_FALSE(voices.back()->isPlaying());
        ASSERT_EQ(Log::history().size(), 1u); // warned once, not once per skipped sound
        EXPECT_EQ(Log::history()[0].level, LogLevel::Warning);
    }
    EXPECT_EQ(device_.sourcesInUse(), 0u);
    // Shows that the returned sources can really be used again after the pool had run out.
    AudioVoice later;
    later.setClip(clip);
    later.play();
    EXPECT_TRUE(later.isPlaying());
}

TEST_F(AudioVoiceTest, ChangingTheClipStopsTheOldOne) {
    AudioVoice voice;
    voice.setClip(makeTone(1.0f, "first"));
    voice.play();
    // Replacing the clip stops playback and does not start the new clip; that takes another
    // play().
    voice.setClip(makeTone(1.0f, "second"));
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.clip().name(), "second");
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
}

// Covers a voice with no clip set as well as an explicitly empty one. Neither may take a source
// from the pool.
TEST_F(AudioVoiceTest, NothingToPlayStaysSilent) {
    AudioVoice voice;
    voice.play();
    EXPECT_FALSE(voice.isPlaying());
    voice.setClip(AudioClip());
    voice.play();
    voice.playOneShot(AudioClip());
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(device_.sourcesInUse(), 0u);
}

} // namespace
} // namespace hb
