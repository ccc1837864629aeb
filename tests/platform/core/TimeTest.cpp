/*
 * Checks how simulated time drives fixed steps, the scaled and unscaled clocks, and calls made by
 * name, whether delayed, repeated or sent as messages. Tests feed the world frame times of their
 * choosing, so expected counts follow from arithmetic and not from the machine's speed. Counter
 * tallies its own updates, while Recorder counts the named calls that reach it.
 */
#include "Recorder.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

class Counter : public Behaviour {
public:
    int fixedSteps = 0;
    int frames = 0;
    std::vector<float> fixedDeltas;
    void fixedUpdate() override {
        ++fixedSteps;
        // Read inside the step, deltaTime is the fixed step and not the frame's time; the
        // fixed-step test relies on this.
        fixedDeltas.push_back(Time::deltaTime());
    }
    void update() override { ++frames; }
};

class TimeFixture : public ::testing::Test {
protected:
    // The journal is reached through a static call and so outlives a single test; clearing it
    // keeps entries of an earlier test out.
    void SetUp() override { Recorder::journal().clear(); }
    World world;
};

TEST_F(TimeFixture, FixedStepsFollowAccumulatedScaledTime) {
    struct Case {
        float frameTime;
        float scale;
        int frames;
        int expectedSteps;
    };
    // Steps are frames × time × scale / 0.02, rounded down: 40 × 0.025 = 1 s gives 50. The
    // one-second frame is cut to 0.333 s, which holds 16 whole steps.
    const Case cases[] = {
        {0.025f, 1.0f, 40, 50}, // 40 fps: a second of simulated time keeps pace
        {0.02f, 1.0f, 10, 10},  {0.01f, 1.0f, 10, 5}, {0.02f, 0.5f, 20, 10},
        {0.02f, 2.0f, 10, 20},  {1.0f, 1.0f, 1, 16}, // frame time capped at a third of a second
        {0.02f, 0.0f, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameTime << "s x" << c.scale);
        // A fresh world per case starts with no leftover accumulated time; objects created from
        // here on belong to it and not to the fixture's world.
        World w;
        auto& counter = GameObject::create("c").addComponent<Counter>();
        w.setTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) {
            w.frame(c.frameTime);
        }
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
        // Updates run once a frame whatever the scale, even at 0 where no fixed step happens.
        EXPECT_EQ(counter.frames, c.frames);
        for (float d : counter.fixedDeltas) {
            EXPECT_FLOAT_EQ(d, 0.02f);
        }
    }
}

TEST_F(TimeFixture, ClocksAtTimeScaleZero) {
    world.frame(0.5f);
    world.setTimeScale(0.0f);
    double scaledBefore = world.time();
    world.frame(0.1f);
    EXPECT_EQ(world.time(), scaledBefore);
    EXPECT_FLOAT_EQ(world.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.unscaledDeltaTime(), 0.1f);
    // 0.5 + 0.1: the unscaled clock takes the long first frame in full, without the cap that
    // limits fixed steps.
    EXPECT_NEAR(world.unscaledTime(), 0.6, 1e-6);
    EXPECT_EQ(world.frameCount(), 2u);
}

TEST_F(TimeFixture, DelayedAndRepeatingCallsAcrossTimeScaleChanges) {
    auto& r = GameObject::create("r").addComponent<Recorder>();
    r.invokeRepeating("tick", 1.0f, 0.5f);
    auto run = [&](float seconds) {
        // Adding 0.5 rounds to the nearest count, since 0.975 / 0.025 may come out just below 39
        // and the cast would drop a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.025f + 0.5f); ++i) {
            world.frame(0.025f);
        }
    };
    // The checks stop at 0.975 s and 1.025 s, on either side of the first call at 1 s, so float
    // error in the sum cannot tip the result.
    run(0.975f);
    EXPECT_EQ(r.ticks, 0);
    run(0.05f);
    EXPECT_EQ(r.ticks, 1);
    world.setTimeScale(0.0f);
    run(5.0f);
    EXPECT_EQ(r.ticks, 1) << "calls stand still at time scale 0";
    EXPECT_TRUE(r.isInvoking("tick"));
    world.setTimeScale(2.0f);
    // Scaled time goes from 1.025 to 3.025 s and passes the calls due at 1.5, 2, 2.5 and 3 s.
    run(1.0f); // two scaled seconds: four more periods
    EXPECT_EQ(r.ticks, 5);
    r.cancelInvoke("tick");
    EXPECT_FALSE(r.isInvoking());
    run(2.0f);
    EXPECT_EQ(r.ticks, 5);
}

TEST_F(TimeFixture, InvokeOnceAndUnknownNames) {
    auto& r = GameObject::create("r").addComponent<Recorder>();
    r.invoke("tick", 0.1f);
    Log::clearHistory();
    r.invoke("noSuchMethod", 0.1f);
    ASSERT_FALSE(Log::history().empty());
    EXPECT_EQ(Log::history().back().text,
              "Recorder has no method \"noSuchMethod\" that can be called by name");
    // Half a second is five times the delay, so a call that wrongly repeated would show in the
    // count.
    for (int i = 0; i < 20; ++i) {
        world.frame(0.025f);
    }
    EXPECT_EQ(r.ticks, 1);
    EXPECT_FALSE(r.isInvoking("tick"));
}

TEST_F(TimeFixture, CallsEndWithTheirBehaviour) {
    auto& r = GameObject::create("r").addComponent<Recorder>();
    r.invokeRepeating("tick", 0.0f, 0.1f);
    world.frame(0.025f);
    destroy(r.gameObject());
    // 0.25 s covers two more periods of 0.1 s, so a call left in the schedule would come due here.
    for (int i = 0; i < 10; ++i) {
        world.frame(0.025f); // must not touch the destroyed behaviour
    }
    SUCCEED();
}

TEST_F(TimeFixture, SendMessageWithAndWithoutReceiver) {
    GameObject& o = GameObject::create("o");
    auto& r = o.addComponent<Recorder>();
    auto& second = o.addComponent<Recorder>();
    // The message goes to both components of the same type, not just to the first that can take
    // it.
    o.sendMessage("tickBy", 3);
    EXPECT_EQ(r.ticks, 3);
    EXPECT_EQ(second.ticks, 3);
    Log::clearHistory();
    o.sendMessage("missing", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Log::history().empty());
    o.sendMessage("missing");
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].text, "sendMessage \"missing\" to \"o\" has no receiver");
}

} // namespace
} // namespace hb::test
