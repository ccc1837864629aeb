/*
 * Checks when a finished run replaces the stored best time and how a time is written out. The
 * fixture sets the level to 3, which is why the preference keys end in 3. Tests move the clock
 * with runFor(), call saveBestTime() and read minutes and seconds back from the preferences.
 */
#include "platform/kit/BestTimeStore.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace hb::test {
namespace {

struct BestTimes : ::testing::Test {
    World world;
    BestTimeStore* store = nullptr;

    void SetUp() override {
        PreferenceStore::setCurrent(nullptr);
        PreferenceStore::current().setInt("LevelID", 3);
        store = &GameObject::create("Best").addComponent<BestTimeStore>();
        world.frame(0.0f);
    }
    // Runs the clock of the run on by the given time.
    void runFor(double seconds) {
        const double end = Time::time() + seconds;
        while (Time::time() + 1e-6 < end) {
            // Frames last 0.1 s at most and the last one is shortened to land on the end; the 1e-6
            // above keeps rounding from adding a tiny extra frame.
            world.frame(static_cast<float>(std::min(0.1, end - Time::time())));
        }
        world.frame(0.0f);
    }
    void storeBest(float minutes, float seconds) {
        auto& prefs = PreferenceStore::current();
        prefs.setInt("First3", 3);
        prefs.setFloat("Minutes3", minutes);
        prefs.setFloat("Seconds3", seconds);
    }
};

TEST_F(BestTimes, AFirstFinishStoresWhateverTimeItIs) {
    runFor(190.5);
    store->saveBestTime();
    auto& prefs = PreferenceStore::current();
    EXPECT_EQ(prefs.getInt("First3"), 3);
    EXPECT_FLOAT_EQ(prefs.getFloat("Minutes3"), 3);
    // 190.5 s is 3 minutes and 10.5 s, and the half second is dropped.
    EXPECT_FLOAT_EQ(prefs.getFloat("Seconds3"), 10);
}

TEST_F(BestTimes, OnlyABetterRunReplacesTheBest) {
    struct Case {
        double run;
        float minutes;
        float seconds;
    };
    const std::vector<Case> cases = {
        {170.0, 2, 50}, // fewer minutes
        {185.0, 3, 5},  // same minutes, fewer seconds
        {190.0, 3, 10}, // a tie stores nothing new
        {200.0, 3, 10}, // slower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // Adds a new store component to the same world, whose clock runs on from the case before.
        // The run must therefore be timed from the component's own start.
        SetUp();
        storeBest(3, 10);
        runFor(c.run);
        store->saveBestTime();
        EXPECT_FLOAT_EQ(PreferenceStore::current().getFloat("Minutes3"), c.minutes);
        EXPECT_FLOAT_EQ(PreferenceStore::current().getFloat("Seconds3"), c.seconds);
    }
}

TEST_F(BestTimes, AStoredBestThatIsNoTimeCountsAsNone) {
    // Every ordered comparison with NaN is false, so a NaN taken for a real best could block later
    // runs from replacing it.
    storeBest(std::numeric_limits<float>::quiet_NaN(), 10);
    EXPECT_EQ(store->readBestTime(), "00:00");
    runFor(190.5);
    store->saveBestTime();
    EXPECT_FLOAT_EQ(PreferenceStore::current().getFloat("Minutes3"), 3);
    EXPECT_FLOAT_EQ(PreferenceStore::current().getFloat("Seconds3"), 10);
}

TEST(BestTimeText, TwoDigitsEachAndLongMinutesInFull) {
    EXPECT_EQ(BestTimeStore::timeText(9, 5), "09:05");
    // Seconds are cut and not rounded, so 7.9 reads as 07.
    EXPECT_EQ(BestTimeStore::timeText(3, 7.9f), "03:07");
    EXPECT_EQ(BestTimeStore::timeText(12, 45), "12:45");
    EXPECT_EQ(BestTimeStore::timeText(120, 0), "120:00");
}

} // namespace
} // namespace hb::test
