/*
 * Checks when coroutine routines resume and what ends them. A behaviour's routines write strings
 * to `events` around their waits, a test steps the world through a number of frames, and the log
 * is then compared with what should have run. Many entries carry the frame number, so a wait that
 * ends a frame early or late shows up as a different string.
 */
#include "platform/core/Runtime.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> events;

    Routine waitScaled(float t) {
        events.push_back("begin");
        co_await seconds(t);
        events.push_back("scaled@" + std::to_string(Time::frameCount()));
    }
    Routine waitReal(float t) {
        co_await realtimeSeconds(t);
        events.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine waitFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            events.push_back("frame@" + std::to_string(Time::frameCount()));
        }
    }
    Routine waitEnd() {
        co_await endOfFrame();
        events.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine forever() {
        while (true) {
            co_await nextFrame();
            events.push_back("tick");
        }
    }
    Routine deactivateSelf() {
        co_await nextFrame();
        gameObject().setActive(false);
        events.push_back("after deactivate");
        co_await nextFrame();
        events.push_back("never");
    }
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class Routines : public ::testing::Test {
protected:
    World world;
    // Declared after `world` because members are built in declaration order, and the object needs
    // a world to be created in.
    Waiter& waiter = GameObject::create("w").addComponent<Waiter>();
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            world.frame(dt);
        }
    }
};

TEST_F(Routines, EachWaitResumesWhenItShould) {
    world.frame(0.1f); // frame 1
    waiter.startRoutine(waiter.waitScaled(0.25f));
    waiter.startRoutine(waiter.waitFrames(2));
    waiter.startRoutine(waiter.waitEnd());
    EXPECT_EQ(waiter.events, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    frames(3);
    // Frame 1 has passed, so the 0.25 s wait sees 0.1, 0.2 and 0.3 s at frames 2, 3 and 4 and ends
    // at 4. Both lists are sorted because the order of different routines within one frame is not
    // part of what is checked.
    std::vector<std::string> expected = {"begin", "end@2", "frame@2", "frame@3", "scaled@4"};
    std::sort(expected.begin(), expected.end());
    auto got = waiter.events;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsGoOn) {
    waiter.startRoutine(waiter.waitScaled(0.25f));
    waiter.startRoutine(waiter.waitReal(0.25f));
    world.setTimeScale(0.0f);
    frames(5);
    // Real time reaches 0.3 s at frame 3 while scaled time is still 0. The scaled wait starts
    // counting at frame 6 and passes 0.25 s at frame 8.
    EXPECT_EQ(waiter.events, (std::vector<std::string>{"begin", "real@3"}));
    world.setTimeScale(1.0f);
    frames(3);
    EXPECT_EQ(waiter.events.back(), "scaled@8");
}

TEST_F(Routines, StoppedWithTheirObjectButNotWithTheBehaviour) {
    waiter.startRoutine(waiter.forever());
    frames(2);
    waiter.setEnabled(false);
    frames(2);
    EXPECT_EQ(waiter.events.size(), 4u) << "a disabled behaviour's routine goes on";
    waiter.gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(waiter.events.size(), 4u);
    waiter.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(waiter.events.size(), 4u) << "reactivation does not resume a stopped routine";
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    // A coroutine gives up control only at a co_await, so the line after setActive(false) still
    // runs; the next wait is where it ends.
    waiter.startRoutine(waiter.deactivateSelf());
    frames(4);
    EXPECT_EQ(waiter.events, (std::vector<std::string>{"after deactivate"}));
}

TEST_F(Routines, StopRoutineAndDestroyEndThem) {
    RoutineId id = waiter.startRoutine(waiter.forever());
    frames(1);
    waiter.stopRoutine(id);
    frames(2);
    EXPECT_EQ(waiter.events.size(), 1u);
    waiter.startRoutine(waiter.forever());
    // No log is read after this, since `waiter` refers to a component of the destroyed object; the
    // frames just have to run through.
    destroy(waiter.gameObject());
    frames(3);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    Log::clearHistory();
    waiter.startRoutine(waiter.failing());
    // The throw comes on resumption inside a frame, and it must end up in the log rather than
    // leave `world.frame`.
    frames(3);
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history().back().text.find("boom"), std::string::npos);
}

} // namespace
} // namespace hb::test
