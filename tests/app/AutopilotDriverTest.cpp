/*
 * Runs the driver at 0.025 s a frame, so a count written 40 * n is n seconds. In the route tests
 * the loop is closed: the driver reads the view, returns a command, and step() turns that into the
 * next view. The other two tests feed a view that never changes, which leaves only the driver's
 * own timers to act.
 */
#include "app/AutopilotDriver.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {
using app::AutopilotCommand;
using app::AutopilotDriver;
using app::AutopilotView;

// A simple bicycle-model truck: enough to show the driver closes the loop on position and speed.
struct ToyTruck {
    AutopilotView view;
    float heading = 0.0f; // degrees about up, 0 = +Z
    float wheelBase = 4.0f;
    float maxSteer = 35.0f;

    void step(const AutopilotCommand& c, float dt) {
        // Gas wins over reverse. Reverse brakes hard while the truck rolls faster than 0.5 and
        // backs up gently below that; with neither, the truck slows slightly.
        const float accel = c.gas ? 2.0f : (c.reverse ? (view.speed > 0.5f ? -6.0f : -1.5f) : -0.3f);
        view.speed = std::max(-4.0f, view.speed + accel * dt);
        const float steer = c.steer * maxSteer * math::deg2Rad;
        // Turning scales with speed: at speed 4 and full steering it is about 40 degrees a second.
        // A negative speed turns the truck the other way for the same steering.
        heading += view.speed * std::tan(steer) / wheelBase * math::rad2Deg * dt;
        const float h = heading * math::deg2Rad;
        // Set before the position, so the move already follows the new heading; 90 degrees points
        // along +X.
        view.forward = {std::sin(h), 0.0f, std::cos(h)};
        view.position += view.forward * view.speed * dt;
    }
};

std::vector<Vec3> lShapedRoute() {
    std::vector<Vec3> route;
    for (int z = 0; z <= 100; z += 4) {
        route.push_back({0.0f, 0.0f, static_cast<float>(z)});
    }
    // Starts at 4, because the first loop has already added the corner.
    for (int x = 4; x <= 100; x += 4) {
        route.push_back({static_cast<float>(x), 0.0f, 100.0f});
    }
    return route;
}

TEST(AutopilotDriver, FollowsARouteRoundABendToItsEnd) {
    AutopilotDriver driver;
    driver.setRoute(lShapedRoute());
    driver.setGoal({100.0f, 0.0f, 100.0f});
    ToyTruck truck;
    float worstOffRoute = 0.0f;
    float fastestInBend = 0.0f;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        truck.step(driver.drive(truck.view, 0.025f), 0.025f);
        const Vec3 p = truck.view.position;
        const float off = p.z < 100.0f - 1e-3f && p.x < 1.0f ? std::abs(p.x) : std::abs(p.z - 100.0f);
        // The smaller value covers a truck that is wide of the first leg. At x 5, z 50 the line
        // above gives 50, the distance to the second leg, while the truck is really 5 off the
        // first.
        worstOffRoute = std::max(worstOffRoute, std::min(off, std::abs(p.x)));
        if (glm::length(Vec2(p.x, p.z) - Vec2(0.0f, 100.0f)) < 10.0f) {
            fastestInBend = std::max(fastestInBend, truck.view.speed);
        }
        if (glm::length(p - Vec3(100.0f, 0.0f, 100.0f)) < 6.0f) {
            break;
        }
    }
    EXPECT_LT(glm::length(truck.view.position - Vec3(100.0f, 0.0f, 100.0f)), 6.0f);
    EXPECT_LT(worstOffRoute, 8.0f);
    EXPECT_LT(fastestInBend, 9.0f) << "slows before the right-angle bend";
}

TEST(AutopilotDriver, BacksOutWhenPressingOnWithoutMoving) {
    AutopilotDriver driver;
    driver.setGoal({10.0f, 0.0f, 50.0f});
    AutopilotView stuck; // never moves
    bool reversed = false;
    for (int frame = 0; frame < 40 * 4 && !reversed; ++frame) {
        const AutopilotCommand c = driver.drive(stuck, 0.025f);
        reversed = c.reverse && !c.gas;
        if (reversed) {
            // Frames count from 0, so three seconds end at frame 119; the bound of 118 leaves one
            // frame for rounding.
            EXPECT_GE(frame, 40 * 3 - 2) << "only after three seconds of no progress";
            EXPECT_LT(c.steer, 0.0f) << "the goal is to the right, so it backs out steering left";
        }
    }
    EXPECT_TRUE(reversed);
}

// The truck's up direction lies flat for the whole run. Two resets in five seconds mean that
// refresh lasts a single frame and that the wait then starts again, ending near two and four
// seconds.
TEST(AutopilotDriver, AsksForAResetOnlyAfterLyingOnItsSideAWhile) {
    AutopilotDriver driver;
    AutopilotView lying;
    lying.up = {1.0f, 0.0f, 0.0f};
    int resets = 0;
    int firstReset = -1;
    for (int frame = 0; frame < 40 * 5; ++frame) {
        if (driver.drive(lying, 0.025f).refresh) {
            ++resets;
            firstReset = firstReset < 0 ? frame : firstReset;
        }
    }
    EXPECT_NEAR(firstReset, 79, 1) << "two seconds at 40 frames per second";
    EXPECT_EQ(resets, 2);
}

// Two laps of a 100 m square, anticlockwise seen from above, from its corner at the origin.
std::vector<Vec3> twoLapsOfASquare() {
    const Vec3 corners[] = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
    std::vector<Vec3> route;
    for (int lap = 0; lap < 2; ++lap) {
        for (int side = 0; side < 4; ++side) {
            // Stops one step short of the next corner, which the next side adds as its own first
            // point. Points are 4 m apart, 200 in all.
            for (int step = 0; step < 25; ++step) {
                route.push_back(glm::mix(corners[side], corners[(side + 1) % 4], step / 25.0f));
            }
        }
    }
    return route;
}

// How far a point lies from the square's sides.
float offTheSquare(Vec3 p) {
    // Positive only within the square, where it is the distance to the nearest side: 30 at (50,
    // 30). Beyond the square the second value counts: (103, 104) is 3 and 4 past the corner, so 5
    // away.
    const float inside = std::min({p.x, 100.0f - p.x, p.z, 100.0f - p.z});
    const Vec2 outside = glm::max(glm::abs(Vec2(p.x, p.z) - Vec2(50.0f)) - Vec2(50.0f), Vec2(0.0f));
    return inside > 0.0f ? inside : glm::length(outside);
}

TEST(AutopilotDriver, ATruckStartingPartwayAlongTheRouteJoinsItWhereItIsNotAtItsStart) {
    AutopilotDriver driver;
    driver.setRoute(twoLapsOfASquare());
    driver.setGoal({0.0f, 0.0f, 0.0f});
    ToyTruck truck;
    truck.view.position = {100.0f, 0.0f, 60.0f}; // on the third side, heading along it toward -z
    // Must agree with view.forward, which the driver reads before the first step() derives it from
    // the heading.
    truck.heading = 180.0f;
    truck.view.forward = {0.0f, 0.0f, -1.0f};
    float worstOff = 0.0f;
    for (int frame = 0; frame < 40 * 30; ++frame) {
        truck.step(driver.drive(truck.view, 0.025f), 0.025f);
        worstOff = std::max(worstOff, offTheSquare(truck.view.position));
    }
    // A straight line from the start to the origin passes (50, 30), which is 30 from the nearest
    // side and far over this limit.
    EXPECT_LT(worstOff, 8.0f) << "it cut across the square toward the route's first point";
}

} // namespace
} // namespace hb::test
