/*
 * Checks that the follow camera settles behind its target, lags through turns, behaves alike at
 * different frame rates and keeps clear of obstacles. The fixture creates a truck and a camera 8 m
 * behind and 3 m up; drive() moves the truck and runs frames, and expectSettledBehind() judges
 * where the camera came to rest. With obstacles, the camera must pull in within one frame but ease
 * out slowly.
 */
#include "platform/kit/SmoothFollow.hpp"

#include "platform/core/World.hpp"
#include "platform/kit/CameraClearance.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>
#include <string>

namespace hb {
namespace {

constexpr float kFrame = 1.0f / 40.0f;

class Following : public testing::Test {
protected:
    void SetUp() override {
        truck = &GameObject::create("Truck");
        camera = &GameObject::create("Camera");
        follow = &camera->addComponent<SmoothFollow>();
        follow->target = &truck->transform();
        follow->distance = 8.0f;
        follow->height = 3.0f;
    }

    // Drives the truck along its forward axis at a speed for some seconds.
    void drive(float speed, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            // The truck moves before the frame runs, so the camera always follows the new
            // position.
            truck->transform().translate(math::forward * speed * kFrame);
            world.frame(kFrame);
        }
    }

    void expectSettledBehind() const {
        const Vec3 target = truck->transform().position();
        const Vec3 eye = camera->transform().position();
        // Distance is measured on the ground and height apart from it, so the straight line from
        // camera to truck is longer than follow->distance.
        const Vec3 flat{target.x - eye.x, 0.0f, target.z - eye.z};
        EXPECT_NEAR(glm::length(flat), follow->distance, 0.01f);
        EXPECT_NEAR(eye.y, target.y + follow->height, 0.05f);
        EXPECT_GT(glm::dot(glm::normalize(flat), truck->transform().forward()), 0.999f) << "behind the truck";
        const Vec3 toTarget = glm::normalize(target - eye);
        EXPECT_GT(glm::dot(camera->transform().forward(), toTarget), 0.999f) << "looking at the truck";
    }

    World world;
    PhysicsWorld physics{world};
    GameObject* truck = nullptr;
    GameObject* camera = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_F(Following, SettlesBehindAMovingTargetAtItsDistanceAndHeight) {
    truck->transform().setPositionAndRotation({10.0f, 4.0f, -20.0f}, math::euler(0.0f, 30.0f, 0.0f));
    drive(15.0f, 5.0f);
    expectSettledBehind();
}

TEST_F(Following, SwingsRoundBehindAfterTheTargetTurns) {
    drive(10.0f, 3.0f);
    truck->transform().setRotation(math::euler(0.0f, 120.0f, 0.0f));
    drive(10.0f, 0.2f);
    const Vec3 flat = truck->transform().position() - camera->transform().position();
    // Only 0.2 s after the turn the camera must still be more than about 25 degrees off the
    // truck's new heading.
    EXPECT_LT(glm::dot(glm::normalize(Vec3(flat.x, 0.0f, flat.z)), truck->transform().forward()), 0.9f)
        << "the turn is followed with a lag";
    drive(10.0f, 5.0f);
    expectSettledBehind();
}

TEST_F(Following, SettlesAlikeAtDifferentFrameRates) {
    // The same climb followed at 40 and at 20 frames per second ends at nearly the same height.
    truck->transform().setPosition({0.0f, 10.0f, 0.0f});
    world.frame(kFrame);
    // Restarts the camera at height 0 and follows for half a second: 20 frames at 1/40 s or 10 at
    // 1/20 s. The 1e-4 keeps rounding from adding one more frame, which would spoil the
    // comparison.
    const auto heightAfter = [&](float frame) {
        camera->transform().setPosition({0.0f, 0.0f, -8.0f});
        for (float t = 0.0f; t < 0.5f - 1e-4f; t += frame) {
            world.frame(frame);
        }
        return camera->transform().position().y;
    };
    EXPECT_NEAR(heightAfter(1.0f / 40.0f), heightAfter(1.0f / 20.0f), 0.05f);
}

TEST_F(Following, StaysWhereItIsWithoutATarget) {
    drive(10.0f, 1.0f);
    follow->target = nullptr;
    const Vec3 before = camera->transform().position();
    drive(10.0f, 1.0f);
    EXPECT_EQ(camera->transform().position(), before);

    follow->target = &truck->transform();
    // The target pointer is left set on purpose, since the follower has to notice by itself that
    // the truck is gone.
    destroyImmediate(*truck);
    world.frame(kFrame);
    EXPECT_EQ(camera->transform().position(), before) << "a destroyed target reads as none";
}

struct Obstacle {
    std::string what;
    Vec3 center;
    Vec3 size;
};

// Whether a point lies within `margin` of a box.
bool near(Vec3 point, const Obstacle& box, float margin) {
    // Per axis, how far the point lies outside the box, negative when inside. Clamping at zero
    // makes the length the distance to the surface, and 0 inside: (0, 3, -8) in the house gives
    // (-2.5, -2, -1.5), hence 0.
    const Vec3 gap = glm::abs(point - box.center) - box.size * 0.5f;
    return glm::length(glm::max(gap, Vec3(0.0f))) < margin;
}

TEST_F(Following, PullsInFrontOfWhatStandsInTheWayAndEasesOutOnceItIsGone) {
    // Settled 8 m behind and 3 m over a truck at the origin that faces +z.
    const Obstacle obstacles[] = {
        {"a wall between the truck and the camera", {0.0f, 2.0f, -4.0f}, {6.0f, 6.0f, 0.5f}},
        {"a house where the camera would be", {0.0f, 3.0f, -8.5f}, {5.0f, 4.0f, 4.0f}},
        {"a bank rising behind the truck", {0.0f, 1.0f, -10.0f}, {20.0f, 6.0f, 8.0f}},
        {"a rock just off the arm", {1.0f, 2.5f, -6.0f}, {1.2f, 1.2f, 1.2f}},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        // Puts the camera back in its place, so no case inherits the easing of the one before.
        follow->snap();
        world.frame(kFrame);
        expectSettledBehind();

        GameObject& block = GameObject::create("Obstacle");
        block.transform().setPosition(obstacle.center);
        block.addComponent<BoxCollider>().size = obstacle.size;
        world.frame(kFrame);
        const Vec3 pulled = camera->transform().position();
        EXPECT_FALSE(near(pulled, obstacle, 0.9f * follow->clearance)) << "in the first frame";
        const Vec3 pivot = cameraPivot(truck->transform().position());
        RaycastHit hit;
        // The ray runs from the camera to the pivot and no further, so a hit would mean something
        // stands between them.
        EXPECT_FALSE(Physics::raycast(pulled, pivot - pulled, hit, glm::length(pivot - pulled)))
            << "the truck stays in view";
        world.frame(kFrame);
        // A second frame with the block still there catches a camera that swings between pulled in
        // and eased out.
        EXPECT_LT(glm::distance(camera->transform().position(), pulled), 0.01f) << "it holds there";

        destroyImmediate(block);
        Vec3 last = camera->transform().position();
        // The largest step in any single frame. Over 200 frames, or 5 s, it must stay below 0.5 m,
        // and the camera must still arrive at its full distance.
        float widest = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            world.frame(kFrame);
            widest = std::max(widest, glm::distance(camera->transform().position(), last));
            last = camera->transform().position();
        }
        EXPECT_LT(widest, 0.5f) << "it eases out, no jump";
        expectSettledBehind();
    }
}

} // namespace
} // namespace hb
