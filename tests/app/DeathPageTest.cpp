// The failure page of a real level says what happened next to the game's own reason.
#include "PlaySession.hpp"
#include "gameflow/GroundPlacement.hpp"
#include "platform/physics/Rigidbody.hpp"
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

// Where the truck stands still in or beside level 1's river: anywhere in the water the level ends with
// the river's story; on the dry bank it goes on. The spot near the bank is over a metre deep.
TEST(DeathPage, ATruckStandingInTheRiverUpToTheBankEndsTheLevelWithTheRiversStory) {
    struct Case {
        const char* where;
        float fromTheMiddle; // m across the river
        bool lost;
    };
    for (const Case c : {Case{"in the middle", 0.0f, true}, Case{"near the bank, in the water", 12.5f, true},
                         Case{"on the dry bank", 18.0f, false}}) {
        SCOPED_TRACE(c.where);
        PlaySession session;
        ASSERT_TRUE(session.launchLevel(1));
        session.seconds(1);
        // A volume on a straight stretch: its length runs along the river, its width across.
        const WaterScript* water = nullptr;
        for (const WaterScript* volume : World::current().findObjectsOfType<WaterScript>()) {
            if (water == nullptr || glm::distance(volume->transform().position(), Vec3(-55, 0, -169)) <
                                        glm::distance(water->transform().position(), Vec3(-55, 0, -169))) {
                water = volume;
            }
        }
        ASSERT_NE(water, nullptr) << "the level has its river";
        Vec3 spot = water->transform().position() - water->transform().forward() * c.fromTheMiddle;
        const std::optional<float> ground = GroundPlacement::groundHeight(spot, 20.0f, 20.0f);
        ASSERT_TRUE(ground.has_value());
        spot.y = *ground + 0.7f;
        Transform& truck = GameScript::instance()->currentVehicleController->transform();
        truck.setPositionAndRotation(spot, math::lookRotation(water->transform().right(), math::up));
        Rigidbody* body = truck.gameObject().getComponent<Rigidbody>();
        body->setVelocity(Vec3(0.0f));
        body->setAngularVelocity(Vec3(0.0f));
        session.framesUntil([] { return GameManager::instance().isGameFinished; }, 3.0);
        EXPECT_EQ(GameManager::instance().isGameFinished, c.lost) << "ground at " << *ground << " m";
        if (c.lost) {
            session.frames(2);
            EXPECT_EQ(PlaySession::textShown("FailureStory"), "You drove into the river");
        }
    }
}

} // namespace
} // namespace hb::test
