// Free roam as a player starts it: on a fresh install, and again and again from wherever the last
// drive was saved, the truck stands on its wheels on the ground a second after the start.
#include "PlaySession.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/WheelCollider.hpp"

#include <gtest/gtest.h>
#include <random>

namespace hb::test {
namespace {

TruckController& truck() {
    return *GameScript::instance()->currentVehicleController;
}

// Upright, with every wheel on the ground.
void expectStanding(const char* where) {
    SCOPED_TRACE(where);
    const Transform& body = truck().transform();
    EXPECT_GT(glm::dot(body.up(), math::up), 0.9f) << "at " << body.position().x << ", " << body.position().z;
    int grounded = 0;
    for (const Handle<WheelCollider>& wheel : truck().Wheel_Colliders) {
        WheelHit hit;
        grounded += wheel && wheel->getGroundHit(hit) ? 1 : 0;
    }
    EXPECT_EQ(grounded, static_cast<int>(truck().Wheel_Colliders.size())) << "every wheel on the ground";
}

TEST(FreeRoamStart, TheTruckStandsOnItsWheelsOnAFreshInstallAndAfterSavesAnywhere) {
    PlaySession session;
    ASSERT_TRUE(session.launchFreeRoam());
    session.seconds(1);
    expectStanding("a fresh install");

    // Places a drive could have been saved at: on the ground anywhere near the road, at any heading,
    // tilted by the slope or a kerb, the pose caught mid-bump a little above the ground.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> offset(-60.0f, 60.0f);
    std::uniform_real_distribution<float> heading(0.0f, 360.0f);
    std::uniform_real_distribution<float> tilt(-70.0f, 70.0f);
    const Vec3 centre = truck().transform().position();
    for (int save = 0; save < 20; ++save) {
        SCOPED_TRACE(testing::Message() << "save " << save);
        Vec3 place = centre + Vec3(offset(random), 0.0f, offset(random));
        RaycastHit ground;
        ASSERT_TRUE(Physics::raycast(place + Vec3(0, 200, 0), -math::up, ground, 400.0f,
                                     LayerMask{1} << Physics::nameToLayer("Terrain") |
                                         LayerMask{1} << Physics::nameToLayer("Asphalt")));
        place.y = ground.point.y + 3.0f;
        session.menus().Restart(); // saves where the truck is now; this save is the one read next
        PlayerModel::instance().setLastPosition(place);
        PlayerModel::instance().setLastRotation(Vec3(tilt(random), heading(random), tilt(random)));
        ASSERT_TRUE(session.untilTheNextLevelScene());
        session.seconds(1);
        const Vec3 at = truck().transform().position();
        EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(place.x, place.z)), 5.0f)
            << "it starts where it was saved";
        expectStanding("after a restart");
    }
}

} // namespace
} // namespace hb::test
