// The failure page of a real level says what happened next to the game's own reason.
#include "PlaySession.hpp"
#include "platform/ui/Text.hpp"
#include "vehicle/WaterScript.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(DeathPage, TellsThatTheTruckWentIntoTheRiverOrThatTheTimeIsUp) {
    {
        PlaySession session;
        ASSERT_TRUE(session.launchLevel(1));
        session.seconds(1);
        const WaterScript* water = findObjectOfType<WaterScript>();
        ASSERT_NE(water, nullptr) << "the level has its river";
        GameScript::instance()->currentVehicleController->transform().setPosition(
            water->transform().position() + math::up);
        ASSERT_TRUE(session.framesUntil([] { return GameManager::instance().isGameFinished; }, 5.0));
        session.frames(2);
        EXPECT_EQ(PlaySession::textShown("FailureStory"), "You drove into the river");
        EXPECT_EQ(PlaySession::textShown("FailureText"), GameManager::instance().failureReason)
            << "the game's own reason too";
        EXPECT_FALSE(GameManager::instance().failureReason.empty());
    }
    {
        PlaySession session;
        ASSERT_TRUE(session.launchLevel(2));
        session.seconds(1);
        GameManager::instance().timerFinished();
        session.frames(2);
        EXPECT_EQ(PlaySession::textShown("FailureStory"), "Time is up");
    }
}

} // namespace
} // namespace hb::test
