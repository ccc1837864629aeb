#include "platform/render/CameraView.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

// Where a world point lands on screen: x right, y up, both -1..1; z is the depth, -1 near .. 1 far.
glm::vec3 onScreen(const CameraView& camera, const glm::vec3& point, float aspect = 1.0f) {
    const glm::vec4 clip = camera.projection(aspect) * camera.view() * glm::vec4(point, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(CameraView, LooksAlongPlusZWithXRightAndYUp) {
    const CameraView camera;
    const glm::vec3 ahead = onScreen(camera, {0, 0, 10});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-6f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-6f);
    EXPECT_GT(onScreen(camera, {1, 0, 10}).x, 0.0f);
    EXPECT_GT(onScreen(camera, {0, 1, 10}).y, 0.0f);
    EXPECT_LT(onScreen(camera, {0, 0, 5}).z, onScreen(camera, {0, 0, 50}).z);
}

TEST(CameraView, ClipPlanesBoundTheDepthRange) {
    CameraView camera;
    camera.nearClip = 0.5f;
    camera.farClip = 200.0f;
    EXPECT_NEAR(onScreen(camera, {0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(onScreen(camera, {0, 0, 200.0f}).z, 1.0f, 1e-5f);
}

TEST(CameraView, FieldOfViewIsVerticalInDegrees) {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    // At 45 degrees above the view axis a point is on the top edge, whatever the aspect.
    EXPECT_NEAR(onScreen(camera, {0, 10, 10}, 2.0f).y, 1.0f, 1e-5f);
    EXPECT_NEAR(onScreen(camera, {20, 0, 10}, 2.0f).x, 1.0f, 1e-5f);
}

TEST(CameraView, FollowsItsPositionAndRotation) {
    CameraView camera;
    camera.position = {5, 2, 0};
    // Turning 90 degrees about +Y takes +Z to +X in our left-handed axes.
    camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::distance(camera.forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-6f);
    const glm::vec3 ahead = onScreen(camera, {15, 2, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(onScreen(camera, {15, 2, -1}).x, 0.0f) << "the camera's right is now -Z";
}

} // namespace
} // namespace hb
