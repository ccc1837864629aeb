/*
 * Tests how bodies move: free fall, step timing, teleports, force modes, frozen axes, resting and
 * collision reports. Most tests build a box, set its body's fields, advance by fixed steps of 0.02
 * s and compare the result with a value worked out from mechanics. Tests of single effects switch
 * gravity off so that it does not mix in. The last group uses no fixture, because it needs to
 * choose when the world and its simulation are made and destroyed.
 */
#include "PhysicsScene.hpp"

namespace hb::test {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, AFreeBodyFallsHalfGTSquared) {
    GameObject& ball = box("Ball", {0, 100, 0}, {1, 1, 1}, 5.0f);
    const int count = 50;
    steps(count);
    // Fifty steps of 0.02 s make 1 s, so the expected fall is 4.905 m and the allowed lead about
    // 0.1 m.
    const float t = count * Time::fixedDeltaTime;
    const float fallen = 100.0f - ball.transform().position().y;
    // A step integrator is ahead of ½gt² by at most ½·g·t·Δt.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * t * t, 0.5f * 9.81f * t * Time::fixedDeltaTime + 1e-3f);
    // Speed gains the same g·Δt in each step, so unlike the distance it has no integration lead
    // and gets a tight tolerance.
    EXPECT_NEAR(ball.getComponent<Rigidbody>()->velocity().y, -9.81f * t, 1e-3f);
    EXPECT_EQ(physics.stepCount(), static_cast<std::uint64_t>(count));
}

TEST_F(Bodies, SimulatedTimeKeepsPaceWithFramesOf40PerSecond) {
    box("Ball", {0, 100, 0}, {1, 1, 1}, 1.0f);
    for (int i = 0; i < 40; ++i) {
        // A frame of 0.025 s is longer than a step of 0.02 s, so the leftover must carry over.
        // Forty frames make 1 s and 50 steps, with some frames running two; dropping the remainder
        // would give 40.
        world.frame(1.0f / 40.0f);
    }
    EXPECT_EQ(physics.stepCount(), 50u);
}

TEST_F(Bodies, ABodyWithoutGravityOrAKinematicOneStaysPut) {
    GameObject& floating = box("Floating", {0, 10, 0}, {1, 1, 1}, 1.0f);
    floating.getComponent<Rigidbody>()->useGravity = false;
    GameObject& held = box("Held", {5, 10, 0}, {1, 1, 1}, 1.0f);
    held.getComponent<Rigidbody>()->isKinematic = true;
    steps(20);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10.0f);
    EXPECT_FLOAT_EQ(held.transform().position().y, 10.0f);
}

TEST_F(Bodies, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject& ball = box("Ball", {0, 100, 0}, {1, 1, 1}, 1.0f);
    auto& body = *ball.getComponent<Rigidbody>();
    body.useGravity = false;
    body.setVelocity({1, 0, 0});
    steps(10);
    ball.transform().setPosition({50, 20, 0});
    steps(1);
    // The step after the jump starts from the new place: 50 + 1 m/s × 0.02 s = 50.02. The jump
    // itself must not be taken for speed.
    EXPECT_NEAR(ball.transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, ForceModesChangeTheVelocityByTheirMeaning) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one step, 2 kg body, argument 10
    };
    // Force and Impulse are divided by the 2 kg mass, while Force and Acceleration are scaled by
    // the step time. An argument of 10 therefore gives 0.1, 0.2, 5 and 10 m/s in this order.
    const std::vector<Case> cases = {
        {ForceMode::Force, 10.0f / 2.0f * Time::fixedDeltaTime},
        {ForceMode::Acceleration, 10.0f * Time::fixedDeltaTime},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        GameObject& o = box("Pushed", {0, 50, 0}, {1, 1, 1}, 2.0f);
        auto& body = *o.getComponent<Rigidbody>();
        body.useGravity = false;
        steps(1);
        body.addForce({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case builds its body at the same spot, so this one has to be gone first.
        destroyImmediate(o);
    }
}

TEST_F(Bodies, EveryCombinationOfConstraintsFreezesExactlyItsAxes) {
    constexpr unsigned freezePosition[3] = {RigidbodyConstraints::FreezePositionX,
                                            RigidbodyConstraints::FreezePositionY,
                                            RigidbodyConstraints::FreezePositionZ};
    constexpr unsigned freezeRotation[3] = {RigidbodyConstraints::FreezeRotationX,
                                            RigidbodyConstraints::FreezeRotationY,
                                            RigidbodyConstraints::FreezeRotationZ};
    // Counting from 0 up to FreezeAll brings up each mix of the position and rotation flags.
    for (unsigned constraints = 0; constraints <= RigidbodyConstraints::FreezeAll; ++constraints) {
        SCOPED_TRACE("constraints " + std::to_string(constraints));
        const Vec3 start{0, 50, 0};
        GameObject& cube = box("Cube", start, {1, 1, 1}, 1.0f);
        auto& body = *cube.getComponent<Rigidbody>();
        body.useGravity = false;
        body.constraints = constraints;
        steps(1);
        // The push and the twist act on all three axes, so an axis that stays still can only be a
        // frozen one. The slowest push, 1 m/s over five steps, moves 0.1 m, far above the 1e-5
        // limit. A cube has equal inertia about its axes, so spin does not leak from one to
        // another.
        body.addForce({1, 2, 3}, ForceMode::VelocityChange);
        body.addTorque({3, 2, 1}, ForceMode::VelocityChange);
        steps(5);
        const Vec3 moved = cube.transform().position() - start;
        const Vec3 spin = body.angularVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing two truth values checks both directions: a frozen axis must stay and a
            // free one must move.
            EXPECT_EQ(std::abs(moved[axis]) < 1e-5f, (constraints & freezePosition[axis]) != 0)
                << "position " << axis;
            EXPECT_EQ(std::abs(spin[axis]) < 1e-5f, (constraints & freezeRotation[axis]) != 0)
                << "rotation " << axis;
        }
        destroyImmediate(cube);
    }
}

TEST_F(Bodies, ABoxComesToRestOnTheFloor) {
    floor();
    GameObject& crate = box("Crate", {0, 3, 0}, {1, 1, 1}, 10.0f);
    // The 2.5 m drop takes about 0.7 s of these 3 s, which leaves the crate ample time to settle.
    steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(crate.getComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST_F(Bodies, ACollisionReportsTheOtherSideTheImpactSpeedAndTheImpulse) {
    GameObject& ground = floor();
    auto& groundLog = ground.addComponent<ContactLog>();
    GameObject& crate = box("Crate", {0, 5.5f, 0}, {1, 1, 1}, 10.0f);
    auto& log = crate.addComponent<ContactLog>();
    steps(80);
    // The crate lands after about 1 s and then lies there for the rest of the 1.6 s; that lasting
    // contact must not be reported again.
    ASSERT_EQ(log.collisions.size(), 1u);
    const Collision& hit = log.collisions.front();
    EXPECT_EQ(hit.gameObject(), &ground);
    // The floor has no Rigidbody, so the collision names its object but has no body to give.
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // Dropped from 5 m: about √(2·g·5) ≈ 9.9 m/s, the ground rising towards the crate.
    EXPECT_NEAR(hit.relativeVelocity.y, 9.9f, 0.3f);
    // Stopping 10 kg at 9.9 m/s takes about 99 N·s; the bound asks for roughly half of that.
    EXPECT_GT(hit.impulse.y, 10.0f * 5.0f);
    ASSERT_FALSE(hit.contacts().empty());
    // The normal points from the floor towards the crate, the side whose log this is.
    EXPECT_NEAR(hit.contacts()[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(groundLog.entries, (std::vector<std::string>{"collision:Crate"}));
}

} // namespace
} // namespace hb::test

namespace hb::test {
namespace {

TEST(PhysicsWorldLifetime, EitherTheWorldOrItsSimulationMayGoFirst) {
    for (bool worldFirst : {true, false}) {
        auto world = std::make_unique<World>();
        auto physics = std::make_unique<PhysicsWorld>(*world);
        GameObject& crate = GameObject::create("Crate");
        crate.addComponent<BoxCollider>();
        crate.addComponent<Rigidbody>();
        GameObject::create("Ground").addComponent<BoxCollider>().size = {10, 0.1f, 10};
        world->frame(Time::fixedDeltaTime);
        if (worldFirst) {
            world.reset();
            physics.reset();
        } else {
            physics.reset();
            // With the simulation gone, the world must still run a frame over colliders and bodies
            // that had belonged to it.
            world->frame(Time::fixedDeltaTime);
            world.reset();
        }
        EXPECT_FALSE(PhysicsWorld::exists());
    }
}

TEST(PhysicsWorldLifetime, ComponentsMadeBeforeTheSimulationJoinIt) {
    World world;
    GameObject& ball = GameObject::create("Ball");
    ball.transform().setPosition({0, 10, 0});
    ball.addComponent<BoxCollider>();
    ball.addComponent<Rigidbody>();
    // The collider and the body already exist here, so the simulation has to find them itself;
    // otherwise the ball would stay at 10.
    PhysicsWorld physics(world);
    world.frame(Time::fixedDeltaTime);
    EXPECT_LT(ball.transform().position().y, 10.0f);
}

} // namespace
} // namespace hb::test
