// The cameras on a real level while the truck drives, steers and every view is switched through:
// sampled every frame, no view is ever under the ground, inside a house or behind one, and no view
// swings in from far away after a switch.
#include "PlaySession.hpp"
#include "platform/kit/CameraClearance.hpp"
#include "platform/kit/CameraSwitcher.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "vehicle/CabGauges.hpp"

#include <gtest/gtest.h>
#include <string>

namespace hb::test {
namespace {

// Terrain above the point: a height field has no caves, so the point is under the ground.
bool underTheGround(Vec3 point) {
    RaycastHit hit;
    return Physics::raycast(point, math::up, hit, 500.0f, LayerMask{1} << Physics::nameToLayer("Terrain"));
}

// Something fixed between the point and the truck's middle (or the point inside something fixed).
bool hiddenFromTheTruck(Vec3 point, Vec3 truck) {
    const Vec3 from = cameraPivot(truck);
    RaycastHit hit;
    return Physics::sphereCast(from, 0.05f, point - from, hit, glm::distance(point, from), allLayers,
                               QueryTriggers::Ignore, QueryBodies::StaticOnly);
}

TEST(CameraDrive, NoViewGoesUnderTheGroundOrIntoAHouseOrSwingsOnASwitch) {
    PlaySession session;
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(1);
    const Transform& truck = GameScript::instance()->currentVehicleController->transform();
    ASSERT_TRUE(underTheGround(truck.position() - math::up * 2.0f)) << "the check sees the ground";

    // A house just behind the truck, where the follow camera would be, and a rock beside its way.
    const Vec3 back = -glm::normalize(Vec3(truck.forward().x, 0.0f, truck.forward().z));
    const Quat facing = math::euler(0.0f, truck.eulerAngles().y, 0.0f);
    for (const auto& [offset, size] : {std::pair{back * 8.0f + math::up * 2.0f, Vec3(9.0f, 7.0f, 3.0f)},
                                       std::pair{-back * 25.0f + truck.right() * 6.0f, Vec3(3.0f)}}) {
        GameObject& block = GameObject::create("Obstacle");
        block.transform().setPositionAndRotation(truck.position() + offset, facing);
        block.addComponent<BoxCollider>().size = size;
    }

    session.frames(1); // the follow camera comes in front of the house at once

    const CameraSwitcher& switcher = *truck.gameObject().getComponentInChildren<CameraSwitcher>();
    const Transform& camera = Camera::main()->transform();
    Vec3 lastCamera = camera.renderPosition();
    Vec3 lastTruck = truck.renderPosition();
    int lastView = switcher.currentIndex();
    const char* steering[] = {"A", "D"};
    session.holdKey("W", true);
    for (int frame = 0; frame < static_cast<int>(14.0f / PlaySession::frameTime); ++frame) {
        const int second = frame / 40;
        if (frame % 40 == 0) {
            session.holdKey(steering[(second + 1) % 2], false);
            session.holdKey(steering[second % 2], second % 3 != 2);
        }
        if (frame % 30 == 15) {
            session.holdKey("C", true);
        } else if (frame % 30 == 16) {
            session.holdKey("C", false);
        }
        session.frames(1);
        const Vec3 eye = camera.renderPosition();
        const Vec3 body = truck.renderPosition();
        const std::string where = "frame " + std::to_string(frame) + ", view " + std::to_string(lastView);
        EXPECT_FALSE(underTheGround(eye)) << where;
        EXPECT_FALSE(hiddenFromTheTruck(eye, body)) << where;
        if (switcher.currentIndex() == lastView) {
            // Within one view the camera moves with the truck, plus a little for its lag and its arm.
            EXPECT_LT(glm::distance(eye, lastCamera), glm::distance(body, lastTruck) + 1.0f) << where;
        } else if (switcher.currentIndex() < 0) {
            EXPECT_LT(glm::distance(eye, body), 20.0f) << where << ": back near the truck at once";
        }
        lastCamera = eye;
        lastTruck = body;
        lastView = switcher.currentIndex();
    }
}

// How far a needle has turned clockwise, as the driver sees it, from pointing straight up.
float clockwiseFromUp(const Transform& needle) {
    const Vec3 up = needle.localRotation() * math::up;
    return glm::degrees(std::atan2(up.x, up.y));
}

TEST(CameraDrive, TheCabViewShowsTheDashboardWhoseNeedlesFollowTheTruck) {
    PlaySession session;
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(1);
    TruckController& truck = *GameScript::instance()->currentVehicleController;
    const CabGauges* gauges = truck.gameObject().getComponentInChildren<CabGauges>(true);
    ASSERT_NE(gauges, nullptr);
    EXPECT_FALSE(gauges->gameObject().activeInHierarchy()) << "hidden behind the truck";
    const auto pressC = [&] {
        session.holdKey("C", true);
        session.holdKey("C", false);
        session.frames(2);
    };
    pressC();
    ASSERT_TRUE(gauges->gameObject().activeInHierarchy()) << "shown in the cab view";
    const Transform& speedNeedle = *gauges->speedNeedle;
    const Transform& revNeedle = *gauges->revNeedle;
    EXPECT_NEAR(clockwiseFromUp(speedNeedle), -gauges->sweep / 2, 1.0f)
        << "standing: nought, at the lower left";

    session.holdKey("W", true);
    session.seconds(4);
    const float share = truck.CurrentSpeed.value / truck.MaxSpeed.value;
    ASSERT_GT(share, 0.1f);
    EXPECT_NEAR(clockwiseFromUp(speedNeedle) + gauges->sweep / 2, share * gauges->sweep, 3.0f);
    EXPECT_GT(clockwiseFromUp(revNeedle), -gauges->sweep / 2 + 10.0f) << "the engine turns";

    pressC();
    EXPECT_FALSE(gauges->gameObject().activeInHierarchy()) << "gone with the next view";
}

} // namespace
} // namespace hb::test
