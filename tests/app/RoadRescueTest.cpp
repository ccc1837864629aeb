// A truck that left the world, in the real levels: driven off its edge, fallen through the ground, or
// lying on its side in free roam, it is back on a road, on its wheels, and the level goes on.
#include "PlaySession.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

Transform& truckBody() {
    return GameScript::instance()->currentVehicleController->transform();
}

// Standing on something within a metre or so below the wheels, the right way up.
void expectBackOnTheGround(PlaySession& session) {
    const Transform& body = truckBody();
    EXPECT_GT(glm::dot(body.up(), math::up), 0.9f) << "on its wheels";
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(body.position() + math::up * 0.5f, -math::up, hit, 5.0f,
                                 LayerMask{1} << Physics::nameToLayer("Asphalt")))
        << "on a road, at " << body.position().x << ", " << body.position().y << ", " << body.position().z;
    EXPECT_FALSE(GameManager::instance().isGameFinished) << "the level goes on";
    (void)session;
}

TEST(RoadRescue, ATruckOffTheWorldsEdgeOrUnderTheGroundIsPutBackOnTheRoad) {
    PlaySession session;
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(1);
    const Vec3 start = truckBody().position();
    struct Case {
        const char* what;
        Vec3 to;
    };
    for (const Case c : {Case{"off the edge", start + Vec3(20000, 0, 0)},
                         Case{"under the ground", start - Vec3(0, 40, 0)}}) {
        SCOPED_TRACE(c.what);
        truckBody().setPosition(c.to);
        float lowest = c.to.y;
        for (int frame = 0; frame < 60; ++frame) {
            session.frames(1);
            lowest = std::min(lowest, truckBody().position().y);
        }
        EXPECT_GT(lowest, c.to.y - 5.0f) << "it did not fall for long";
        EXPECT_LT(glm::distance(truckBody().position(), start), 2000.0f);
        expectBackOnTheGround(session);
    }
}

TEST(RoadRescue, InFreeRoamATruckOnItsSideIsPutBackAfterFiveSeconds) {
    PlaySession session;
    ASSERT_TRUE(session.launchFreeRoam());
    session.seconds(2);
    Transform& body = truckBody();
    body.setRotation(math::euler(0.0f, body.eulerAngles().y, 90.0f));
    session.seconds(3);
    ASSERT_LT(glm::dot(body.up(), math::up), 0.5f) << "still on its side after 3 s";
    session.seconds(3);
    expectBackOnTheGround(session);
}

} // namespace
} // namespace hb::test
