/*
 * Checks how far RotateScript turns an object per frame, how its step eases to a new target, and
 * that the spin stays on the object's own axis under a tilted parent. The angle is read from the
 * local rotation, so it counts from the unrotated pose in which the objects start.
 */
#include "decor/RotateScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

class Spinner : public testing::Test {
protected:
    RotateScript& spinner(GameObject& object) { return object.addComponent<RotateScript>(); }

    // Degrees the object turned about its parent's axis `axis` in the frames run.
    static float turned(const GameObject& object, Vec3 axis) {
        const Quat q = object.transform().localRotation();
        // glm::angle gives no sign, so the direction comes from whether the rotation axis points
        // along or against the one asked for. At right angles to it the result is 0.
        return glm::degrees(glm::angle(q)) * glm::sign(glm::dot(glm::axis(q), axis));
    }

    World world;
};

TEST_F(Spinner, TurnsAboutItsAxisBySixPercentOfItsStepAFrame) {
    GameObject& object = GameObject::create("Spinner");
    RotateScript& script = spinner(object);
    script.y = true;
    world.frame(0.025f);
    // The step starts at 5 degrees, and 6 % of that is 0.3 a frame; the ten frames together give
    // 3.0.
    EXPECT_NEAR(turned(object, math::up), 0.3f, 0.01f);
    for (int i = 0; i < 9; ++i) {
        world.frame(0.025f);
    }
    EXPECT_NEAR(turned(object, math::up), 3.0f, 0.05f);
}

TEST_F(Spinner, EasesTowardANewStep) {
    GameObject& object = GameObject::create("Spinner");
    RotateScript& script = spinner(object);
    script.z = true;
    world.frame(0.025f);
    script.rotationStep = 10.0f;
    std::vector<float> steps;
    for (int i = 0; i < 4000; ++i) {
        world.frame(0.025f);
        steps.push_back(script.currentRotationStep);
    }
    EXPECT_GT(steps[0], 5.0f);
    EXPECT_LT(steps[0], 5.01f) << "a small share of the way each frame";
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), 10.0f) << "and the step takes the target once close";
}

TEST_F(Spinner, OnATiltedParentSpinsAboutItsOwnAxis) {
    GameObject& mount = GameObject::create("Mount");
    mount.transform().setRotation(math::euler(12.0f, 30.0f, 0.0f));
    GameObject& drum = GameObject::create("Drum");
    drum.transform().setParent(&mount.transform(), false);
    RotateScript& script = spinner(drum);
    script.z = true;
    const Vec3 axisBefore = drum.transform().forward();
    for (int i = 0; i < 400; ++i) {
        world.frame(0.025f);
    }
    // A dot product of 0.9999 allows the axis to drift by about 0.8 degrees, while 400 frames at
    // 0.3 degrees turn the drum by about 120.
    EXPECT_GT(glm::dot(drum.transform().forward(), axisBefore), 0.9999f);
    EXPECT_GT(std::abs(turned(drum, math::forward)), 20.0f);
}

} // namespace
} // namespace hb
