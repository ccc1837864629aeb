#include "vehicle/Brakes.hpp"
#include "vehicle/Gearbox.hpp"
#include "vehicle/Speed.hpp"
#include "vehicle/Steering.hpp"
#include "vehicle/TruckEngine.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

using Shift = Gearbox::Shift;

Gearbox gearbox(std::vector<float> ratios, int gear = 0) {
    Gearbox box;
    box.tuning.gearRatio = std::move(ratios);
    box.state.currentGear = gear;
    return box;
}

TEST(DrivetrainParts, DriveTorqueUsesTheGearRatioOnlyWhileRollingForward) {
    struct Case {
        const char* what;
        const char* ground;
        bool reversing; // not rolling forward, standing still included
        int gear;
        float expected;
    };
    const Case cases[] = {
        {"standstill on asphalt: no ratio", "Asphalt", true, 1, 1300.0f},
        {"standstill off road", "Default", true, 2, 1000.0f},
        {"rolling forward in gear 1", "Asphalt", false, 1, 1300.0f * 1.5f},
        {"gear past the table uses its last entry", "Asphalt", false, 5, 1300.0f * 0.8f},
        {"first gear off road", "Grass", false, 0, 2000.0f},
    };
    TruckEngine engine;
    for (const Case& c : cases) {
        const Gearbox box = gearbox({2.0f, 1.5f, 0.8f}, c.gear);
        EXPECT_FLOAT_EQ(box.drivenWheelTorque(engine.driveTorqueBase(c.ground), 1.0f, c.reversing),
                        c.expected)
            << c.what;
    }
    EXPECT_FLOAT_EQ(gearbox({2.0f}).drivenWheelTorque(1000.0f, -1.0f, true), -1000.0f)
        << "throttle -1 drives backwards";
    EXPECT_FLOAT_EQ(gearbox({}).drivenWheelTorque(1000.0f, 1.0f, false), 1000.0f) << "no table, no ratio";
}

TEST(DrivetrainParts, BrakeTorqueIsScaledDown) {
    Brakes brakes;
    EXPECT_FLOAT_EQ(brakes.frontTorque(1.0f), 0.04f);
    EXPECT_FLOAT_EQ(brakes.frontTorque(0.5f), 0.02f);
}

// The range narrows from maxSteer at standstill to minSteer at the top speed, evenly in between, and
// goes on narrowing past it. The speed is the body's in m/s, held against MaxSpeed's number in mph.
TEST(DrivetrainParts, SteeringNarrowsWithSpeed) {
    Steering steering; // 25° down to 7°
    const MilesPerHour maxSpeed{140};
    struct Case {
        float metresPerSecond;
        float range; // degrees the full input asks for, before the step scaling
    };
    const Case cases[] = {
        {0, 25}, {35, 25 - 0.25f * 18}, {70, 16}, {105, 25 - 0.75f * 18}, {140, 7}, {210, -2},
    };
    for (const Case& c : cases) {
        const float angle = steering.angle(0.02f, 1.0f, MetresPerSecond{c.metresPerSecond}, maxSpeed);
        EXPECT_NEAR(angle, 0.02f * c.range * Steering::steerScale, 1e-4f) << c.metresPerSecond << " m/s";
        EXPECT_NEAR(steering.angle(0.02f, -0.5f, MetresPerSecond{c.metresPerSecond}, maxSpeed), -0.5f * angle,
                    1e-4f);
    }
    // 20 m/s is 44.7 mph; the share is 20 / 140, not 44.7 / 140.
    EXPECT_NEAR(steering.angle(1.0f, 1.0f, MetresPerSecond{20}, maxSpeed),
                (25 - (20.0f / 140.0f) * 18) * Steering::steerScale, 1e-3f);
}

TEST(DrivetrainParts, TheSpeedInMilesPerHour) {
    EXPECT_FLOAT_EQ(toMilesPerHour(MetresPerSecond{10}).value, 22.369363f);
    EXPECT_FLOAT_EQ(toMilesPerHour(MetresPerSecond{0}).value, 0.0f);
}

TEST(DrivetrainParts, GearBandsHaveATwoMphMargin) {
    struct Case {
        float speed;
        int gear;
        Shift expected;
    };
    // 20 gears up to 140 mph: each band is 7 mph wide.
    const Case cases[] = {
        {8.9f, 0, Shift::None}, {9.1f, 0, Shift::Up},     {5.1f, 1, Shift::None}, {4.9f, 1, Shift::Down},
        {0.0f, 0, Shift::None}, {200.f, 19, Shift::None}, {-9.5f, 0, Shift::Up},  {0.0f, 3, Shift::Down},
    };
    for (const Case& c : cases) {
        const Gearbox box = gearbox({1.0f}, c.gear);
        EXPECT_EQ(box.shiftFor(MilesPerHour{c.speed}, MilesPerHour{140}), c.expected)
            << "speed " << c.speed << " gear " << c.gear;
    }
}

TEST(DrivetrainParts, RevsRiseThroughEachGearToOne) {
    EXPECT_FLOAT_EQ(TruckEngine::curveFactor(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(TruckEngine::unclampedLerp(2.0f, 4.0f, 1.5f), 5.0f);
    TruckEngine engine;
    struct Case {
        float gearFactor;
        int gear;
        float revs;
    };
    for (const Case c : {Case{0.0f, 0, 0.0f}, Case{1.0f, 7, 1.0f}, Case{0.0f, 10, 0.75f}}) {
        engine.updateRevs(c.gearFactor, c.gear, 20);
        EXPECT_FLOAT_EQ(engine.state.Revs, c.revs) << "gear " << c.gear;
    }
    struct FactorCase {
        float speed;
        float stepLength;
        float factor;
    };
    // Gear 1 of 20 up to 140 mph spans 7 to 14 mph; the factor moves 5 times the step towards its target.
    for (const FactorCase c :
         {FactorCase{10.5f, 1.0f, 0.5f}, FactorCase{100.0f, 1.0f, 1.0f}, FactorCase{100.0f, 0.02f, 0.1f}}) {
        Gearbox box = gearbox({1.0f}, 1);
        box.updateGearFactor(MilesPerHour{c.speed}, MilesPerHour{140}, c.stepLength);
        EXPECT_FLOAT_EQ(box.state.GearFactor, c.factor) << c.speed << " mph over " << c.stepLength << " s";
    }
}

} // namespace
} // namespace hb
