/*
 * Checks that objects moved in fixed steps of 0.02 s are drawn smoothly at other frame rates.
 * SteppedMotion moves a tracked body in each physics step; world.frame runs the steps that are
 * due, and the render functions then give a pose between the last two steps. The drawn pose
 * therefore trails the stepped one by up to one step, while position() still returns the pose of
 * the last step. A teleport, a stopped clock and an untracked object are the cases where nothing
 * may be blended.
 */
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace hb::test {
namespace {

// Stands in for the physics: moves a tracked object on by its velocity and turns it at its rate in
// every fixed step, as the physics writes a body's pose after each step.
class SteppedMotion : public FrameSystem {
public:
    // Keeps references to both arguments and registers itself with the world, so the world must
    // outlive it; the destructor takes the registration back.
    SteppedMotion(World& world, Transform& body)
        : world_(world)
        , body_(body) {
        world_.addSystem(*this);
        world_.poseInterpolation().track(body_);
    }
    ~SteppedMotion() override { world_.removeSystem(*this); }

    void physicsStep(float step) override {
        // The turn is multiplied from the left, so it is about the world's up axis, whatever way
        // the body faces.
        body_.setPositionAndRotation(body_.position() + velocity * step,
                                     math::angleAxis(turnRate * step, math::up) * body_.rotation());
    }

    Vec3 velocity{0, 0, 13.889f}; // 50 km/h
    float turnRate = 0;           // degrees per second

private:
    World& world_;
    Transform& body_;
};

class PoseInterpolationTest : public ::testing::Test {
protected:
    // Declared first because the members below need it: the objects are created in it and motion
    // registers with it. Members are destroyed in reverse order, so motion can still unregister.
    World world;
    GameObject& body = GameObject::create("body");
    GameObject& wheel = GameObject::create("wheel");
    SteppedMotion motion{world, body.transform()};

    PoseInterpolationTest() { wheel.transform().setParent(&body.transform()); }

    // The drawn positions of `drawn` over that many frames of the headless length.
    std::vector<Vec3> drawnPositions(const Transform& drawn, int frames, float frameTime = 1.0f / 40) {
        std::vector<Vec3> positions;
        for (int i = 0; i < frames; ++i) {
            world.frame(frameTime);
            positions.push_back(drawn.renderPosition());
        }
        return positions;
    }
};

TEST_F(PoseInterpolationTest, AtSteadySpeedEveryFrameAdvancesAlikeWhateverTheStepsPerFrame) {
    wheel.transform().setLocalPosition({1.2f, 0.5f, 2.0f});
    for (const float frameTime : {1.0f / 40, 1.0f / 60, 1.0f / 30, 1.0f / 144}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frameTime << " s");
        for (const Transform* drawn : {&body.transform(), &wheel.transform()}) {
            const std::vector<Vec3> positions = drawnPositions(*drawn, 40, frameTime);
            // At 1/40 s this is 13.889 / 40 = 0.347 m. A frame of that length runs one or two
            // steps, so the stepped pose itself would advance by 0.278 m or 0.556 m and look
            // jerky.
            const float expected = motion.velocity.z * frameTime;
            for (std::size_t i = 2; i < positions.size(); ++i) {
                EXPECT_NEAR(glm::length(positions[i] - positions[i - 1]), expected, expected * 0.01f)
                    << "frame " << i;
            }
        }
    }
}

TEST_F(PoseInterpolationTest, TheDrawnPoseLiesBetweenTheLastTwoStepsAndTheRulesSeeTheSteps) {
    drawnPositions(body.transform(), 3); // 0.075 s: three steps and three quarters of the next
    const float stepped = body.transform().position().z;
    EXPECT_NEAR(stepped, 3 * 0.02f * motion.velocity.z, 1e-4f) << "the pose of the last step, unchanged";
    // 0.075 s is 3.75 steps, so the drawn pose is three quarters of the way from step 2 to step 3,
    // a quarter step behind the last: 0.833 - 0.069 = 0.764 m.
    EXPECT_NEAR(body.transform().renderPosition().z, stepped - 0.25f * 0.02f * motion.velocity.z, 1e-4f);
    const Mat4 drawn = body.transform().renderMatrix();
    // glm stores matrices by column; column 3 holds the translation.
    EXPECT_NEAR(drawn[3].z, body.transform().renderPosition().z, 1e-5f);
}

TEST_F(PoseInterpolationTest, TurningIsInterpolatedAndCarriesWhatHangsBelow) {
    motion.velocity = Vec3(0.0f);
    motion.turnRate = 90;
    wheel.transform().setLocalPosition({0, 0, 4});
    drawnPositions(body.transform(), 3);
    const float drawnYaw = math::eulerAngles(body.transform().renderRotation()).y;
    // 0.055 s is the frame time of 0.075 s less one step of 0.02 s, which gives 4.95 degrees.
    EXPECT_NEAR(drawnYaw, 90 * 0.055f, 1e-2f) << "2.75 steps of 1.8 degrees";
    // The wheel is not tracked itself; it has to follow the drawn pose of its parent. The body
    // turns at the origin, so the wheel stays 4 away from it and its x is 4 * sin(4.95 degrees) =
    // 0.345.
    const Vec3 wheelAt = wheel.transform().renderPosition();
    EXPECT_NEAR(glm::length(wheelAt), 4.0f, 1e-4f);
    EXPECT_NEAR(wheelAt.x, 4.0f * std::sin(glm::radians(drawnYaw)), 1e-3f);
}

TEST_F(PoseInterpolationTest, ATeleportIsDrawnWhereItLandsWithoutAStreak) {
    drawnPositions(body.transform(), 10);
    for (const bool betweenFrames : {true, false}) {
        SCOPED_TRACE(betweenFrames ? "moved between frames" : "moved after the frame's steps");
        const Vec3 far{500, 20, -300};
        body.transform().setPosition(far);
        if (!betweenFrames) {
            EXPECT_EQ(body.transform().renderPosition(), far) << "drawn at once where it was put";
        }
        const std::vector<Vec3> positions = drawnPositions(body.transform(), 4);
        // The body keeps driving after it lands: four frames of 1/40 s at 13.889 m/s allow 1.39 m
        // from the landing place.
        const float drivenMeanwhile = glm::length(motion.velocity) * 4 / 40;
        for (const Vec3 at : positions) {
            EXPECT_LE(glm::length(at - far), drivenMeanwhile)
                << "no frame drawn on the way from the old place";
        }
    }
}

TEST_F(PoseInterpolationTest, WhileTimeStandsStillThePictureStandsStillToo) {
    // Seven frames make 0.175 s or 8.75 steps, so the picture is held between two steps and not on
    // one.
    drawnPositions(body.transform(), 7);
    Time::setTimeScale(0);
    const Vec3 held = body.transform().renderPosition();
    for (const Vec3 at : drawnPositions(body.transform(), 5)) {
        EXPECT_EQ(at, held);
    }
    // The scale is set by a static call and not on this test's world, so it is put back here. The
    // EXPECTs above do not end the test, so this line is reached even when one fails.
    Time::setTimeScale(1);
}

TEST_F(PoseInterpolationTest, UntrackedObjectsAreDrawnAsTheyAre) {
    GameObject& still = GameObject::create("still");
    still.transform().setPosition({3, 4, 5});
    drawnPositions(still.transform(), 3);
    EXPECT_EQ(still.transform().renderPosition(), Vec3(3, 4, 5));
    EXPECT_EQ(still.transform().renderMatrix(), still.transform().localToWorldMatrix());
}

} // namespace
} // namespace hb::test
