/*
 * These tests call the static functions of DrivetrainRules with plain numbers and compare the
 * results, so no world, physics or component is set up and no test depends on another. Torque runs
 * in two steps: the ground sets a base, then throttle, rolling direction and gear turn that base
 * into wheel torque. Brake, steering, gear shift and rev results are each checked straight from
 * their arguments.
 */
#include "vehicle/DrivetrainRules.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace hb {
namespace {

using Shift = DrivetrainRules::GearShift;

TEST(DrivetrainRules, DriveTorqueUsesTheGearRatioOnlyWhileRollingForward) {
    const std::vector<float> ratios{2.0f, 1.5f, 0.8f};
    struct Case {
        const char* what;
        const char* ground;
        bool reversing;
        int gear;
        float expected;
    };
    // Asphalt lifts the base from 1000 to 1300, while the other two grounds leave it at 1000. With
    // reversing set the gear is ignored, so gear 1 gives 1300 and not 1950.
    const Case cases[] = {
        {"standstill on asphalt: no ratio", "Asphalt", true, 1, 1300.0f},
        {"standstill off road", "Default", true, 2, 1000.0f},
        {"rolling forward in gear 1", "Asphalt", false, 1, 1300.0f * 1.5f},
        {"gear past the table uses its last entry", "Asphalt", false, 5, 1300.0f * 0.8f},
        {"first gear off road", "Grass", false, 0, 2000.0f},
    };
    for (const Case& c : cases) {
        const float base = DrivetrainRules::driveTorqueBase(1000.0f, c.ground);
        EXPECT_FLOAT_EQ(DrivetrainRules::drivenWheelTorque(base, 1.0f, c.reversing, ratios, c.gear),
                        c.expected)
            << c.what;
    }
    EXPECT_FLOAT_EQ(DrivetrainRules::drivenWheelTorque(1000.0f, -1.0f, true, ratios, 0), -1000.0f)
        << "throttle -1 drives backwards";
}

TEST(DrivetrainRules, BrakeTorqueIsScaledDown) {
    EXPECT_FLOAT_EQ(DrivetrainRules::frontBrakeTorque(1.0f, 400.0f), 0.04f);
    EXPECT_FLOAT_EQ(DrivetrainRules::frontBrakeTorque(0.5f, 400.0f), 0.02f);
}

TEST(DrivetrainRules, SteeringNarrowsWithSpeedAndIsNotClampedPastMaxSpeed) {
    // At standstill the full range: 0.02 * 1 * 25 * 43.
    EXPECT_FLOAT_EQ(DrivetrainRules::steerAngle(0.02f, 1.0f, 0.0f, 140.0f, 7.0f, 25.0f), 21.5f);
    // At the maximum speed only 7 degrees of range remain, and a negative input mirrors the angle:
    // -6.02.
    EXPECT_FLOAT_EQ(DrivetrainRules::steerAngle(0.02f, -1.0f, 140.0f, 140.0f, 7.0f, 25.0f), -0.02f * 7 * 43);
    // A clamp at the maximum speed would make both angles equal and fail this strict comparison.
    EXPECT_LT(DrivetrainRules::steerAngle(0.02f, 1.0f, 280.0f, 140.0f, 7.0f, 25.0f),
              DrivetrainRules::steerAngle(0.02f, 1.0f, 140.0f, 140.0f, 7.0f, 25.0f));
}

// Gear 1 covers 7 to 14 mph. Leaving gear 0 takes more than 7 + 2 mph and falling back from gear 1
// takes less than 7 - 2, so a speed near 7 cannot flip between them.
TEST(DrivetrainRules, GearBandsHaveATwoMphMargin) {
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
        EXPECT_EQ(DrivetrainRules::gearShift(c.speed, 140.0f, c.gear, 20), c.expected)
            << "speed " << c.speed << " gear " << c.gear;
    }
}

TEST(DrivetrainRules, RevsRiseThroughEachGearToOne) {
    EXPECT_FLOAT_EQ(DrivetrainRules::curveFactor(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(DrivetrainRules::unclampedLerp(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(DrivetrainRules::revs(0.0f, 0, 20), 0.0f);
    EXPECT_FLOAT_EQ(DrivetrainRules::revs(1.0f, 7, 20), 1.0f);
    // Halfway through the gears with a gear factor of 0, the revs already stand at 0.75, the value
    // curveFactor gives for 0.5.
    EXPECT_FLOAT_EQ(DrivetrainRules::revs(0.0f, 10, 20), 0.75f);
    EXPECT_FLOAT_EQ(DrivetrainRules::gearFactorTarget(10.5f, 140.0f, 1, 20), 0.5f);
    EXPECT_FLOAT_EQ(DrivetrainRules::gearFactorTarget(100.0f, 140.0f, 1, 20), 1.0f);
    // The weight is 5 times the step: 0.02 s moves the factor by 0.1, and a full second would
    // overshoot without the clamp.
    EXPECT_FLOAT_EQ(DrivetrainRules::nextGearFactor(0.0f, 1.0f, 0.02f), 0.1f);
    EXPECT_FLOAT_EQ(DrivetrainRules::nextGearFactor(0.0f, 1.0f, 1.0f), 1.0f) << "weight clamped to 1";
}

} // namespace
} // namespace hb
