// The win page of a contract level played to its end twice in one run: it tells the time of the win,
// the best time so far (kept from an earlier, quicker win, or this one when it is quicker) and how
// much of the cargo was kept.
#include "ui/WinPage.hpp"

#include "PlaySession.hpp"
#include "gameflow/TimerUtil.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(WinPage, TellsTheTimeTheBestTimeAndTheCargoKept) {
    constexpr int level = 3;
    PlaySession session(true);
    session.run.store().setFloat(WinPage::bestTimeKey(level), 30.0f);
    ASSERT_TRUE(session.launchLevel(level));
    const LevelResult first = session.playToTheEnd();
    ASSERT_TRUE(first.win);
    session.frames(2);
    const std::string time = TimerUtil::timeToString(static_cast<float>(first.duration));
    ASSERT_GT(first.duration, 30.0);
    EXPECT_EQ(PlaySession::textShown("TimeValue"), time);
    EXPECT_EQ(PlaySession::textShown("BestValue"), "00:30") << "the quicker win before";
    const std::string cargo = PlaySession::textShown("CargoValue");
    EXPECT_NE(cargo.find(" / 15"), std::string::npos) << cargo;

    session.menus().Restart();
    ASSERT_TRUE(session.untilTheNextLevelScene());
    session.run.store().setFloat(WinPage::bestTimeKey(level), 900.0f);
    const LevelResult second = session.playToTheEnd();
    ASSERT_TRUE(second.win);
    session.frames(2);
    EXPECT_EQ(PlaySession::textShown("BestValue"),
              TimerUtil::timeToString(static_cast<float>(second.duration)) + "  NEW");
    EXPECT_NEAR(session.run.store().getFloat(WinPage::bestTimeKey(level)), second.duration, 0.1)
        << "kept for the next time";
}

} // namespace
} // namespace hb::test
