/*
 * Pins down the conventions of the math helpers and the number formatting with known values. The
 * rotation tests fix the axis directions, the order of the Euler angles and their range when read
 * back. The scalar tests fix which helpers clamp and which wrap, and the last test fixes rounding
 * and the texts of numbers. Most comparisons allow a small tolerance, since the results are
 * floats.
 */
#include "platform/core/Math.hpp"

#include "platform/core/NumberFormat.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathRotation, KnownEulerRotations) {
    struct Case {
        Vec3 euler;
        Vec3 input;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, math::forward, math::right}, // yaw turns +Z to +X
        {{0, -90, 0}, math::forward, -math::right},
        {{90, 0, 0}, math::forward, -math::up}, // pitch down
        {{0, 0, 90}, math::right, math::up},    // roll
        {{0, 180, 0}, math::forward, -math::forward},
        // Z first, then X, then Y: roll 90 puts +X on +Y; pitch 90 takes +Y to +Z; yaw 90 takes +Z to +X.
        {{90, 90, 90}, math::right, math::right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(math::euler(c.euler) * c.input, c.expected);
    }
}

// Angles read back need not equal the ones put in, since different Euler angles can give the same
// rotation. The test therefore asks for two things: each angle lies in [0, 360), and the rebuilt
// rotation is within 0.05 degrees of the first.
TEST(MathRotation, EulerRoundTripsIntoZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0},      {10, 20, 30},  {350, 10, 200}, {45, 270, 0},
                          {80, 123, 321}, {300, 359, 1}, {0, 90, 0},     {89, 0, 0}};
    for (Vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Vec3 back = math::eulerAngles(math::euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // The same rotation, whatever the angles read back.
        EXPECT_LT(math::angle(math::euler(back), math::euler(e)), 0.05f);
    }
    // Negative angles come back a full turn higher: -10 reads as 350.
    expectNear(math::eulerAngles(math::euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
}

TEST(MathHelpers, AnglesAndScalars) {
    // The sign depends on the axis as well as the order: forward to right is +90 about up and -90
    // about down.
    EXPECT_FLOAT_EQ(math::signedAngle(math::forward, math::right, math::up), 90.0f);
    EXPECT_FLOAT_EQ(math::signedAngle(math::forward, -math::right, math::up), -90.0f);
    EXPECT_FLOAT_EQ(math::signedAngle(math::forward, math::right, -math::up), -90.0f);
    EXPECT_FLOAT_EQ(math::angle(math::forward, -math::forward), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 here, where a plain division by
    // its length would give NaN.
    EXPECT_FLOAT_EQ(math::angle(Vec3(0), math::forward), 0.0f);

    struct RepeatCase {
        float t, length, expected;
    };
    // The result lies in [0, length) for negative input too: -0.5 with length 2 gives 1.5, where
    // std::fmod would give -0.5. A whole multiple, 4 with length 2, gives 0.
    for (auto c : {RepeatCase{5.5f, 2, 1.5f}, RepeatCase{-0.5f, 2, 1.5f}, RepeatCase{4, 2, 0},
                   RepeatCase{370, 360, 10}, RepeatCase{-10, 360, 350}}) {
        EXPECT_FLOAT_EQ(math::repeat(c.t, c.length), c.expected) << c.t << " mod " << c.length;
    }
    EXPECT_FLOAT_EQ(math::inverseLerp(10, 20, 15), 0.5f);
    // Clamped to 0..1: 30 lies at (30 - 10) / (20 - 10) = 2 and gives 1.
    EXPECT_FLOAT_EQ(math::inverseLerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(math::inverseLerp(10, 20, 0), 0.0f);
    EXPECT_FLOAT_EQ(math::lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(math::lerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(math::moveTowards(0, 10, 3), 3);
    // A step of 3 from 9 would reach 12; the move stops at its target.
    EXPECT_FLOAT_EQ(math::moveTowards(9, 10, 3), 10);
    // The short way round: 10 - 350 = -340, plus a full turn is 20.
    EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
    EXPECT_TRUE(math::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(math::approximately(1.0f, 1.001f));
    EXPECT_TRUE(math::approximately(0.0f, 0.0f));
}

TEST(MathHelpers, SmoothDampSettlesWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        // velocity is passed by reference and carries the speed from one call to the next, so it
        // must live outside the loop. 200 steps of 0.02 s make 4 s, over thirteen times the
        // smoothing time of 0.3 s.
        value = math::smoothDamp(value, 1.0f, velocity, 0.3f, 0.02f);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    EXPECT_LE(highest, 1.0f);
}

TEST(MathHelpers, QuaternionInterpolationTakesTheShortArc) {
    Quat a = math::euler(0, 10, 0);
    // The negated quaternion has a negative dot product with a. Blending the raw components would
    // go the long way round instead of through yaw 30.
    Quat b = -math::euler(0, 50, 0); // same rotation, other hemisphere
    expectNear(math::lerp(a, b, 0.5f) * math::forward, math::euler(0, 30, 0) * math::forward);
    expectNear(math::slerp(a, b, 0.5f) * math::forward, math::euler(0, 30, 0) * math::forward);
    // t is clamped to 1, so 3.0 ends at yaw 50 and does not turn past it.
    expectNear(math::slerp(a, b, 3.0f) * math::forward, math::euler(0, 50, 0) * math::forward);
    expectNear(math::lookRotation(math::right) * math::forward, math::right);
}

TEST(NumberFormat, Texts) {
    struct Case {
        std::string got, expected;
    };
    // Halves round away from zero, a negative number that rounds to zero loses its minus sign, and
    // twoDecimals drops the zero before the point. 1.005 is stored as a double slightly below that
    // value, so rounding the stored value would give 1.00; the expected 1.01 rounds the number as
    // written.
    const Case cases[] = {
        {format::integer(-42), "-42"},      {format::fixed0(2.5), "3"},
        {format::fixed0(-2.5), "-3"},       {format::fixed0(0.49), "0"},
        {format::fixed0(-0.4), "0"},        {format::fixed0(12.0), "12"},
        {format::twoDecimals(0.5), ".50"},  {format::twoDecimals(12.345), "12.35"},
        {format::twoDecimals(0.0), ".00"},  {format::twoDecimals(-0.25), "-.25"},
        {format::twoDecimals(3.0), "3.00"}, {format::general(12.0f), "12"},
        {format::general(7.5f), "7.5"},     {format::general(0.25f), "0.25"},
        {format::general(0.1f), "0.1"},     {format::fixed(1.005, 2), "1.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

} // namespace
} // namespace hb::test
