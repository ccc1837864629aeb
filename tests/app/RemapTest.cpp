// A key binding changed the way the settings page changes it, through the store, then the level
// restarted, all in one run: the level drives with the new key, and the old one does nothing.
#include "PlaySession.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(Remapping, GasOnAnotherKeyDrivesAfterARestartAndTheOldKeyDoesNothing) {
    PlaySession session;
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(3);
    session.holdKey("W", true);
    session.seconds(2);
    session.holdKey("W", false);
    const float speedWithW = Registry::telemetry().vehicleSpeed;
    ASSERT_GT(speedWithW, 5.0f) << "W is gas to begin with";

    session.run.store().setString("binding_gas", "K");
    session.menus().pause(true);
    session.menus().Restart();
    ASSERT_TRUE(session.untilTheNextLevelScene());
    session.seconds(1);
    const Vec3 start = Registry::telemetry().vehicleCurrentPosition;
    session.holdKey("W", true);
    session.seconds(2);
    session.holdKey("W", false);
    EXPECT_LT(Registry::telemetry().vehicleSpeed, 0.5f) << "W asks for nothing now";
    EXPECT_LT(glm::distance(Registry::telemetry().vehicleCurrentPosition, start), 0.5f);

    session.holdKey("K", true);
    session.seconds(2);
    session.holdKey("K", false);
    EXPECT_NEAR(Registry::telemetry().vehicleSpeed, speedWithW, speedWithW * 0.1f) << "K drives as W did";
}

} // namespace
} // namespace hb::test
