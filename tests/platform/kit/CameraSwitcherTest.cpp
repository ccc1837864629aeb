/*
 * Checks that the switcher takes the main camera through a truck's anchors in turn and then back
 * to the follow camera, which has the index -1. At an anchor the camera becomes the anchor's child
 * and SmoothFollow is off; on the way back it is detached and SmoothFollow takes over again.
 * Further tests cover a wall in the line of view and a truck with neither anchors nor camera.
 */
#include "platform/kit/CameraSwitcher.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>
#include <string>

namespace hb {
namespace {

// A truck with four camera anchors under "Cameras" and a main camera that follows it.
class CameraSwitching : public testing::Test {
protected:
    // Builds the truck outside the scene and attaches it once its anchors and switcher are in
    // place, so the switcher enters the world with its hierarchy complete. The camera comes
    // afterwards and is handed over through mainCamera.
    void SetUp() override {
        Log::clearHistory();
        GameObject& truck = GameObject::createUnattached("Truck");
        GameObject& holder = GameObject::createUnattached(CameraSwitcher::kAnchorsName);
        holder.transform().setParent(&truck.transform());
        for (int i = 0; i < 4; ++i) {
            GameObject& anchor = GameObject::createUnattached("Anchor" + std::to_string(i));
            anchor.transform().setParent(&holder.transform());
            // Anchor i sits 2 m up and i metres ahead, so no two share a position and a wrong
            // parent shows in the camera's place.
            anchor.transform().setLocalPosition({0.0f, 2.0f, static_cast<float>(i)});
            anchors[i] = &anchor;
        }
        switcher = &truck.addComponent<CameraSwitcher>();
        world.attach(truck, *world.activeScene());

        camera = &GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        // Away from the anchors and from the follow position, so a camera that was never moved
        // fails the checks.
        camera->transform().setPosition({5.0f, 5.0f, 5.0f});
        follow = &camera->addComponent<SmoothFollow>();
        follow->target = &truck.transform();
        switcher->mainCamera = camera;
    }

    World world;
    GameObject* anchors[4] = {};
    CameraSwitcher* switcher = nullptr;
    GameObject* camera = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_F(CameraSwitching, FiveCallsVisitEveryAnchorAndReturnToTheFollowCamera) {
    const std::size_t errorsBefore = Log::errorCount();
    ASSERT_EQ(switcher->anchors().size(), 4u);
    EXPECT_EQ(switcher->currentIndex(), -1);
    for (int expected : {0, 1, 2, 3}) {
        switcher->nextCamera();
        ASSERT_EQ(switcher->currentIndex(), expected);
        EXPECT_EQ(camera->transform().parent(), &anchors[expected]->transform());
        // Being a child is not enough: an offset kept from the old position would leave the camera
        // beside the anchor.
        EXPECT_EQ(camera->transform().localPosition(), Vec3(0.0f));
        EXPECT_EQ(camera->transform().position(), anchors[expected]->transform().position());
        EXPECT_FALSE(follow->enabled());
        for (int i = 0; i < 4; ++i) {
            // Just the current anchor is active; the other three are switched off.
            EXPECT_EQ(anchors[i]->activeSelf(), i == expected) << "anchor " << i;
        }
    }
    switcher->nextCamera();
    EXPECT_EQ(switcher->currentIndex(), -1);
    EXPECT_EQ(camera->transform().parent(), nullptr);
    // The truck stands unrotated at the origin, so the follow position is simply the distance back
    // and the height up. No frame runs before the check, which means nextCamera() itself must
    // place the camera.
    const Vec3 behind = -math::forward * follow->distance + math::up * follow->height;
    EXPECT_LT(glm::distance(camera->transform().position(), behind), 1e-3f)
        << "back behind the truck at once, not at the world's origin";
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(camera->activeInHierarchy()) << "the camera left the deactivated anchors";
    EXPECT_EQ(Log::errorCount(), errorsBefore);
}

TEST_F(CameraSwitching, IsCallableByName) {
    EXPECT_TRUE(switcher->callByName("nextCamera"));
    EXPECT_EQ(switcher->currentIndex(), 0);
}

TEST_F(CameraSwitching, AnAnchoredViewComesInFrontOfAWallBetweenItAndTheTruck) {
    // Needed for the wall's collider to be found; the other tests do without physics.
    PhysicsWorld physics(world);
    for (int i = 0; i < 4; ++i) {
        switcher->nextCamera();
    }
    ASSERT_EQ(switcher->currentIndex(), 3); // 2 m up and 3 m ahead of the truck
    GameObject& wall = GameObject::create("Wall");
    wall.transform().setPosition({0.0f, 2.0f, 2.0f});
    wall.addComponent<BoxCollider>().size = {4.0f, 4.0f, 0.2f};
    world.frame(0.025f);
    const Vec3 kept = camera->transform().position();
    // The wall is 0.2 m thick around z = 2, so its near face is at 1.9. The camera must stay at
    // least 0.9 of the clearance short of that face, the missing tenth being tolerance.
    EXPECT_LT(kept.z, 2.0f - 0.1f - 0.9f * switcher->clearance) << "on the truck's side of the wall";
    EXPECT_GT(kept.z, 1.0f) << "as far out as the wall allows";

    destroyImmediate(wall);
    world.frame(0.025f);
    // An anchored view returns in a single frame once the way is free, with no easing out.
    EXPECT_LT(glm::distance(camera->transform().position(), anchors[3]->transform().position()), 1e-4f);
}

TEST(CameraSwitcher, WithoutAnchorsStaysOnTheFollowCameraAndWithoutCameraSaysSo) {
    World world;
    Log::clearHistory();
    CameraSwitcher& switcher = GameObject::create("Bare truck").addComponent<CameraSwitcher>();
    switcher.nextCamera();
    EXPECT_EQ(switcher.currentIndex(), -1);
    ASSERT_FALSE(Log::history().empty());
    EXPECT_EQ(Log::history().back().level, LogLevel::Error);
    // The error must name the object, so that the truck lacking a camera can be found from the
    // log.
    EXPECT_NE(Log::history().back().text.find("Bare truck"), std::string::npos);
}

} // namespace
} // namespace hb
