/*
 * Runs the decor animations frame by frame in a bare World and checks the range and rhythm of what
 * they change: scale, text colour or rotation. The tests step the world by 0.02 s and keep the
 * extremes seen, since a pulse has no single end value to compare. The GameCore member supplies
 * the telemetry through which the position pulse learns where the truck is.
 */
#include "decor/ColorChangeScript.hpp"
#include "decor/MenuWheelScript.hpp"
#include "decor/PositionAnimationScript.hpp"
#include "decor/SizeChangeAnimationScript.hpp"
#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace hb {
namespace {

class Animators : public testing::Test {
protected:
    // The smallest and largest x scale over the frames (each at least one physics step).
    std::pair<float, float> scaleSpan(const GameObject& object, int frames) {
        // The start values lie far outside any real scale, so the first frame replaces both.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < frames; ++i) {
            world.frame(0.02f);
            low = std::min(low, object.transform().localScale().x);
            high = std::max(high, object.transform().localScale().x);
        }
        return {low, high};
    }

    GameCore core;
    World world;
};

TEST_F(Animators, ASizePulseSwellsToItsAmountAndBackAgainAndAgain) {
    GameObject& object = GameObject::create("Sign");
    object.addComponent<SizeChangeAnimationScript>();
    // 400 frames of 0.02 s cover 8 s, enough for the pulse to reach both ends. The tolerance of
    // 0.006 allows for frames that do not land exactly on an end.
    const auto [low, high] = scaleSpan(object, 400);
    EXPECT_NEAR(high, 1.5f, 0.006f);
    EXPECT_NEAR(low, 1.0f, 0.006f);
}

TEST_F(Animators, APositionPulseRunsOnlyWhileTheTruckIsNear) {
    GameObject& object = GameObject::create("Sign");
    object.transform().setPosition({0, 0, 0});
    object.addComponent<PositionAnimationScript>();
    Registry::telemetry().vehicleCurrentPosition = {150, 0, 0};
    EXPECT_EQ(scaleSpan(object, 100), std::make_pair(1.0f, 1.0f)) << "150 m away it keeps still";
    // About 84.9 m away in a straight line (the root of 60² + 60²), which is near enough for the
    // pulse to run.
    Registry::telemetry().vehicleCurrentPosition = {60, 0, 60};
    const auto [low, high] = scaleSpan(object, 300);
    EXPECT_GT(high, 1.44f);
    EXPECT_LT(high, 1.5f);
    EXPECT_LT(low, 1.06f) << "it turned near the top and came back";
}

TEST_F(Animators, TextGlowsDownToHalfItsRedAndBackUpToFull) {
    GameObject& object = GameObject::create("Sign");
    TextMesh& text = object.addComponent<TextMesh>();
    object.addComponent<ColorChangeScript>();
    float low = 1.0f, high = 0.0f;
    bool backUp = false;
    for (int i = 0; i < 120; ++i) {
        world.frame(0.02f);
        low = std::min(low, text.color.r);
        high = std::max(high, text.color.r);
        // Full red counts only after the colour has been below one half, so the bright start
        // cannot pass for the return.
        backUp = backUp || (low < 0.5f && text.color.r > 0.98f);
    }
    EXPECT_NEAR(low, 0.5f, 0.017f);
    // Together with the check above this asks for a slight overshoot: the glow turns after it has
    // passed 0.5, by less than 0.017.
    EXPECT_LT(low, 0.5f);
    EXPECT_TRUE(backUp) << "it brightened to full again";
    EXPECT_LE(high, 1.0f + 0.017f);
}

TEST_F(Animators, TheMenuWheelTurnsBackwardsAtASpeedDrawnEvery170Frames) {
    Random::seed(3);
    GameObject& object = GameObject::create("Wheel");
    const MenuWheelScript& wheel = object.addComponent<MenuWheelScript>();
    // Lies outside the range of 0.35 to 0.95, so the speed read after frame 0 counts as the first
    // draw; the others come at frames 170 and 340.
    float speed = -1.0f;
    int draws = 0;
    for (int frame = 0; frame < 3 * 170; ++frame) {
        world.frame(0.02f);
        if (wheel.currentSpeed() != speed) {
            EXPECT_EQ(frame % 170, 0) << "a new speed at frame " << frame;
            speed = wheel.currentSpeed();
            ++draws;
            EXPECT_GE(speed, 0.35f);
            EXPECT_LE(speed, 0.95f);
        }
    }
    EXPECT_EQ(draws, 3);
    // The wheel is measured over one more frame, number 510, which is again a multiple of 170 and
    // may bring a new speed. The bounds therefore span the whole range, from -3.5 to -9.5 degrees,
    // and not the last speed read.
    const Vec3 before = object.transform().up();
    world.frame(0.02f);
    const float turned = math::signedAngle(before, object.transform().up(), Vec3(0, 0, 1));
    EXPECT_LT(turned, -0.35f * 10.0f + 0.01f)
        << "toward lower angles about z, by its share of the 10 degree step";
    EXPECT_GT(turned, -0.95f * 10.0f - 0.01f);
}

} // namespace
} // namespace hb
