// Free roam as a player starts it: on a fresh install, and again and again from wherever the last
// drive was saved, the truck stands on its wheels on the ground a second after the start.
#include "PlaySession.hpp"
#include "gameflow/GroundPlacement.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/SphereCollider.hpp"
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

// Standing on the ground right under `place` (whose ground is at `ground`) a second after the start.
void expectOnTheGroundUnder(PlaySession& session, Vec3 place, float ground) {
    session.seconds(1);
    expectStanding("a second after the start");
    const Vec3 at = truck().transform().position();
    EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(place.x, place.z)), 5.0f) << "right under the save";
    EXPECT_NEAR(at.y, ground, 3.0f) << "on the ground";
}

// A pose saved high over the ground or under it (a bad save, a fall through) starts on the ground right
// under it, not in the air and not on a road somewhere else: after a restart, and when the game starts
// with it, where the ground comes in a few frames after the truck (held in the air till then).
TEST(FreeRoamStart, APoseSavedAtAnyHeightOverOrUnderTheGroundStartsOnTheGroundUnderIt) {
    Vec3 place;
    float ground = 0;
    const auto saveAt = [&](float height) {
        PlayerModel::instance().setLastPosition(Vec3(place.x, ground + height, place.z));
        PlayerModel::instance().setLastRotation(Vec3(0, 120, 0));
    };
    const std::initializer_list<float> heights{1.0f, 10.0f, 58.0f, 300.0f, -3.0f, -40.0f};
    {
        PlaySession session;
        ASSERT_TRUE(session.launchFreeRoam());
        session.seconds(1);
        place = truck().transform().position() + Vec3(25.0f, 0.0f, 25.0f); // open land beside the road
        const std::optional<float> found = GroundPlacement::groundHeight(place, 200.0f, 400.0f);
        ASSERT_TRUE(found);
        ground = *found;
        for (const float height : heights) {
            SCOPED_TRACE(testing::Message() << height << " m over the ground, after a restart");
            session.menus().Restart();
            saveAt(height);
            ASSERT_TRUE(session.untilTheNextLevelScene());
            expectOnTheGroundUnder(session, place, ground);
        }
    }
    for (const float height : heights) {
        SCOPED_TRACE(testing::Message() << height << " m over the ground, at the game's start");
        PlaySession session;
        saveAt(height);
        ASSERT_TRUE(session.launchFreeRoam());
        expectOnTheGroundUnder(session, place, ground);
    }
}

// The corners of the ground the truck covers.
std::vector<Vec3> truckCorners() {
    const GroundPlacement::Footprint footprint = GroundPlacement::footprintOf(truck().gameObject());
    const Transform& body = truck().transform();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {footprint.min, footprint.max, Vec2(footprint.min.x, footprint.max.y),
                              Vec2(footprint.max.x, footprint.min.y)}) {
        corners.push_back(body.transformPoint(Vec3(corner.x, 0.0f, corner.y)));
    }
    return corners;
}

// Saved inside a house of the town or on a rock by the loop, the truck starts beside it, upright on
// the ground, not in it or on top of it.
TEST(FreeRoamStart, ATruckSavedInsideAHouseOrOnARockStartsBesideIt) {
    PlaySession session;
    PlayerModel::instance().setSceneName("Mountains,Town"); // as a save in the town leaves it
    ASSERT_TRUE(session.launchFreeRoam());
    session.seconds(1);
    const GameObject* house = World::current().find("Houses");
    const GameObject* rocks = World::current().find("Rocks");
    ASSERT_TRUE(house != nullptr && rocks != nullptr) << "both sections are in";
    const BoxCollider* walls =
        house->transform().child(0)->gameObject().getComponentInChildren<BoxCollider>();
    const SphereCollider* rock = rocks->transform().child(0)->gameObject().getComponent<SphereCollider>();
    ASSERT_TRUE(walls != nullptr && rock != nullptr);
    // Kept as values: the sections are made again at every restart.
    const Vec3 rockMiddle = rock->transform().transformPoint(rock->center);
    const float rockRadius = rock->radius;
    const Vec3 houseMiddle = walls->transform().position();
    const Quat houseTurn = walls->transform().rotation();
    const Vec3 half = walls->size * 0.5f;
    struct Case {
        const char* what;
        Vec3 savedAt;
    };
    for (const Case c :
         {Case{"inside a house", houseMiddle}, Case{"on a rock", rockMiddle + math::up * 1.5f}}) {
        SCOPED_TRACE(c.what);
        session.menus().Restart();
        GameManager::instance().concreteScene = "Mountains,Town";
        PlayerModel::instance().setLastPosition(c.savedAt);
        PlayerModel::instance().setLastRotation(Vec3(0, 30, 0));
        ASSERT_TRUE(session.untilTheNextLevelScene());
        session.seconds(1.5);
        expectStanding("after the start");
        const Vec3 at = truck().transform().position();
        EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(c.savedAt.x, c.savedAt.z)), 30.0f) << "near the save";
        for (const Vec3 corner : truckCorners()) {
            const Vec3 inHouse = glm::inverse(houseTurn) * (corner - houseMiddle);
            EXPECT_TRUE(std::abs(inHouse.x) > half.x || std::abs(inHouse.z) > half.z)
                << "a corner in the house";
        }
        const Vec3 rockHere = truck().transform().inverseTransformPoint(rockMiddle);
        const GroundPlacement::Footprint footprint = GroundPlacement::footprintOf(truck().gameObject());
        const Vec2 nearest = glm::clamp(Vec2(rockHere.x, rockHere.z), footprint.min, footprint.max);
        EXPECT_GT(glm::distance(nearest, Vec2(rockHere.x, rockHere.z)), rockRadius) << "on the rock";
    }
}

} // namespace
} // namespace hb::test
