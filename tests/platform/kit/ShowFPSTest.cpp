/*
 * Checks that the frame rate counter reads its option once, when it is created, and that its text
 * gives the rate measured over an interval of real time.
 */
#include "platform/kit/ShowFPS.hpp"

#include "platform/core/World.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

struct OptionCase {
    int stored;
    bool shown;
};

class ShowFPSOption : public testing::TestWithParam<OptionCase> {};

TEST_P(ShowFPSOption, IsReadWhenTheCounterIsCreated) {
    World world;
    PreferenceStore::current().setInt(ShowFPS::kStoreKey, GetParam().stored);
    ShowFPS& counter = GameObject::create("FPS").addComponent<ShowFPS>();
    // Stores the opposite of the expected state, so a counter that read the option again would
    // fail.
    PreferenceStore::current().setInt(ShowFPS::kStoreKey, GetParam().shown ? 0 : ShowFPS::kOn);
    EXPECT_EQ(counter.shown(), GetParam().shown) << "a later change waits for the next counter";
    PreferenceStore::current().deleteKey(ShowFPS::kStoreKey);
}

INSTANTIATE_TEST_SUITE_P(Values, ShowFPSOption,
                         testing::Values(OptionCase{3, true}, OptionCase{0, false}, OptionCase{1, false}));

TEST(ShowFPS, ReadsTheFrameRateOverEachInterval) {
    World world;
    ShowFPS& counter = GameObject::create("FPS").addComponent<ShowFPS>();
    EXPECT_EQ(counter.text(), "");
    // 24 frames of 1/40 s make 0.6 s. The 30 slower ones below make 1.5 s, enough for a later
    // interval to hold slow frames alone.
    for (int i = 0; i < 24; ++i) {
        world.frame(1.0f / 40.0f);
    }
    EXPECT_EQ(counter.text(), "FPS: 40.0");
    world.setTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) {
        world.frame(1.0f / 20.0f);
    }
    EXPECT_EQ(counter.text(), "FPS: 20.0") << "real time counts, also while the game is paused";
}

} // namespace
} // namespace hb
