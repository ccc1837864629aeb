/*
 * Checks that raw accelerometer readings are turned into the screen's axes for each of four
 * orientations, and that the value `Input` reports stays put between readings. The conversion is
 * tested as a plain function on a table; the second part goes through the input system and its
 * frames.
 */
#include "platform/input/internal/DeviceAcceleration.hpp"

#include "InputFixture.hpp"

#include <vector>

namespace hb::test {
namespace {

// Length of the reading of a device at rest, in m/s²; dividing by it makes gravity a vector of
// length 1.
constexpr float g = 9.80665f;

TEST(DeviceAccelerationTest, SensorAxesBecomeTheScreensAxesInGravityUnits) {
    struct Case {
        const char* what;
        Vec3 sensor;
        ScreenOrientation orientation;
        Vec3 expected;
    };
    // A resting sensor reports the push against gravity, while the result points along gravity,
    // hence the opposite signs. In Landscape, screen x is sensor y / g and screen y is −sensor x /
    // g; the flipped orientation negates both.
    const std::vector<Case> cases = {
        {"lying face up", {0, 0, g}, ScreenOrientation::Landscape, {0, 0, -1}},
        {"upright in portrait", {0, g, 0}, ScreenOrientation::Portrait, {0, -1, 0}},
        {"upright, upside down", {0, -g, 0}, ScreenOrientation::PortraitFlipped, {0, -1, 0}},
        // Held in landscape with the device's right side up, gravity pulls along the device's −X.
        {"upright in landscape", {g, 0, 0}, ScreenOrientation::Landscape, {0, -1, 0}},
        {"upright in landscape, flipped", {-g, 0, 0}, ScreenOrientation::LandscapeFlipped, {0, -1, 0}},
        // Tilted so that the screen's right edge goes down: gravity pulls to the screen's right.
        {"landscape tilted right", {0, g, 0}, ScreenOrientation::Landscape, {1, 0, 0}},
        {"flipped landscape tilted right", {0, -g, 0}, ScreenOrientation::LandscapeFlipped, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 a = deviceAcceleration(c.sensor, c.orientation);
        EXPECT_NEAR(a.x, c.expected.x, 1e-6f) << c.what;
        EXPECT_NEAR(a.y, c.expected.y, 1e-6f) << c.what;
        EXPECT_NEAR(a.z, c.expected.z, 1e-6f) << c.what;
    }
}

using Acceleration = InputFixture;

TEST_F(Acceleration, ADesktopWithoutSensorReadsZeroAndInjectedValuesStay) {
    input.openDevices();
    frame();
    EXPECT_EQ(Input::acceleration(), Vec3(0.0f));
    input.setAcceleration({0.1f, 0.0f, -1.0f});
    // Two frames run because the value is a state and not an event: it must not fall back to zero
    // once a frame has read it.
    frame();
    frame();
    EXPECT_EQ(Input::acceleration(), Vec3(0.1f, 0.0f, -1.0f));
}

} // namespace
} // namespace hb::test
