// The level as the screen shows it while the truck drives on: the picture's truck and camera move on
// evenly from frame to frame, though the physics steps fall unevenly between the frames.
#include "PlaySession.hpp"
#include "platform/render/Camera.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(DrivenPicture, TheTruckAndTheCameraAdvanceEvenlyFrameByFrame) {
    PlaySession session;
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(1);
    session.holdKey("W", true);
    session.seconds(4);
    const Transform& truck = GameScript::instance()->currentVehicleController->transform();
    const Rigidbody* body = truck.gameObject().getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vec3 truckBefore = truck.renderPosition();
    Vec3 cameraBefore = camera->view().position;
    for (int frame = 0; frame < 12; ++frame) {
        const float expected = glm::length(body->velocity()) * PlaySession::frameTime;
        session.frames(1);
        const Vec3 truckNow = truck.renderPosition();
        const Vec3 cameraNow = camera->view().position;
        ASSERT_GT(expected, 0.1f) << "the truck drives";
        EXPECT_NEAR(glm::length(truckNow - truckBefore), expected, expected * 0.05f) << "frame " << frame;
        EXPECT_NEAR(glm::length(cameraNow - cameraBefore), expected, expected * 0.25f) << "frame " << frame;
        truckBefore = truckNow;
        cameraBefore = cameraNow;
    }
}

} // namespace
} // namespace hb::test
