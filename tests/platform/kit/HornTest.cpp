/*
 * Checks how the horn and the air brake share one AudioSource, where the air brake has precedence.
 * HornOn() leaves a sounding air brake alone, AirHorn() cuts the horn off, and HornOff() ends just
 * the horn.
 */
#include "platform/kit/Horn.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioTestSupport.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

class HornRules : public testing::Test {
protected:
    void SetUp() override {
        Log::clearHistory();
        horn = &GameObject::create("GameScript").addComponent<Horn>();
        horn->hornClip = test::makeTone(2.0f, "horn");
        horn->airBrakeClip = test::makeTone(2.0f, "air brake");
        // The test adds no AudioSource itself, so adding the Horn must have brought one along.
        source = horn->getComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
    }

    // Declared before the world, so the device is there before any source and outlives them all.
    AudioDevice device{AudioOutput::Silent};
    World world;
    Horn* horn = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(HornRules, HornOnSoundsTheHornAndLogsIt) {
    horn->HornOn();
    EXPECT_TRUE(horn->hornSounding());
    EXPECT_EQ(source->clip().name(), "horn");
    EXPECT_TRUE(source->loop()) << "a held horn keeps sounding";
    ASSERT_FALSE(Log::history().empty());
    EXPECT_EQ(Log::history().back().text, "horn");

    horn->HornOff();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HornRules, HornOnWhileTheAirBrakeSoundsLeavesIt) {
    horn->AirHorn();
    horn->HornOn();
    EXPECT_TRUE(horn->airBrakeSounding());
    EXPECT_EQ(source->clip().name(), "air brake");
    horn->HornOff();
    EXPECT_TRUE(horn->airBrakeSounding()) << "HornOff stops only the horn";
}

TEST_F(HornRules, AirHornCutsOffTheHorn) {
    horn->HornOn();
    horn->AirHorn();
    EXPECT_TRUE(horn->airBrakeSounding());
    EXPECT_FALSE(horn->hornSounding());
    // The horn had set the loop flag on the shared source; left on, it would make the air brake
    // repeat.
    EXPECT_FALSE(source->loop());
}

TEST_F(HornRules, AskingEveryFrameDoesNotRestartTheSound) {
    horn->HornOn();
    // Playback must be past 0.05 s first, or a restart from zero could not be told from carrying
    // on.
    ASSERT_TRUE(test::waitUntil([&] { return source->time() > 0.05f; }));
    horn->HornOn();
    EXPECT_GT(source->time(), 0.05f);
}

TEST_F(HornRules, MethodsAreCallableByName) {
    EXPECT_TRUE(horn->callByName("HornOn"));
    EXPECT_TRUE(horn->hornSounding());
    EXPECT_TRUE(horn->callByName("AirHorn"));
    EXPECT_TRUE(horn->callByName("HornOff"));
    EXPECT_TRUE(horn->airBrakeSounding());
}

} // namespace
} // namespace hb
