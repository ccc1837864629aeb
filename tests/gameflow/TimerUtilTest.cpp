/*
 * Checks the conversion of seconds to clock text, the switching of the engine's time scale, and a
 * countdown that compares engine time with a stored stop time. Tests that touch time create a
 * World, and the countdown test moves the clock with frame(). A stop time of 0 marks a timer that
 * is not running.
 */
#include "gameflow/TimerUtil.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(TimerUtil, TimeToStringDropsFractionsAndShowsHoursFromTheSixtiethMinute) {
    // 3725 s is 1 * 3600 + 2 * 60 + 5, so 1:02:05. 59.999 must not round up to a minute.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},       {0.99f, "00:00"},    {9.99f, "00:09"},      {10, "00:10"},     {59.999f, "00:59"},
        {60, "01:00"},      {65.5f, "01:05"},    {599, "09:59"},        {600, "10:00"},    {3599, "59:59"},
        {3599.5f, "59:59"}, {3599.99f, "59:59"}, {3600, "1:00:00"},     {3659, "1:00:59"}, {3725, "1:02:05"},
        {35999, "9:59:59"}, {36000, "10:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(TimerUtil::timeToString(time), text) << time;
    }
}

TEST(TimerUtil, PauseReleaseAndStopSetTheTimeScale) {
    World world;
    TimerUtil::pause();
    TimerUtil::pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TimerUtil::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    TimerUtil::stopTime();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TimerUtil::release();
    TimerUtil::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // release sets the scale to 1 and does not bring back what was there before, here 0.5.
    Time::setTimeScale(0.5f);
    TimerUtil::release();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Time::setTimeScale(0.5f);
    TimerUtil::pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(TimerUtil, TheCountdownRunsOnEngineTime) {
    World world;
    TimerUtil timer;
    world.frame(0.25f);
    EXPECT_TRUE(timer.isTimeFinished()) << "never started: over at once";
    EXPECT_TRUE(timer.startTimer(1));
    EXPECT_FLOAT_EQ(timer.timerStopTime, 1.25f);
    EXPECT_FALSE(timer.startTimer(10)) << "a second start while running";
    EXPECT_FLOAT_EQ(timer.timerStopTime, 1.25f);

    // Starting at 0.25, four frames reach exactly 1.25; quarters have no rounding error in binary,
    // so the test can sit on the limit itself.
    for (int i = 0; i < 4; ++i) {
        world.frame(0.25f);
    }
    EXPECT_FALSE(timer.isTimeFinished()) << "at the end time, not yet later";
    world.frame(0.25f);
    EXPECT_TRUE(timer.isTimeFinished());
    EXPECT_EQ(timer.timerStopTime, 0.0f);
    EXPECT_TRUE(timer.startTimer(10)) << "works again once finished";

    timer.reset();
    EXPECT_EQ(timer.timerStopTime, 0.0f);
    EXPECT_TRUE(timer.startTimer(2));
}

} // namespace
} // namespace hb::test
