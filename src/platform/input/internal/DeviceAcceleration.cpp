/*
 * Negates the sensor's reading, scales it to units of gravity and turns x and y to match the
 * screen.
 */
#include "platform/input/internal/DeviceAcceleration.hpp"

namespace hb {
namespace {

constexpr float standardGravity = 9.80665f;

} // namespace

Vec3 deviceAcceleration(Vec3 sensorValues, ScreenOrientation orientation) {
    const Vec3 a = -sensorValues / standardGravity;
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return a;
    case ScreenOrientation::PortraitFlipped:
        return {-a.x, -a.y, a.z};
    case ScreenOrientation::Landscape:
        // At rest with the right side up, the sensor reads (9.80665, 0, 0), so a is (-1, 0, 0) and
        // the result (0, -1, 0): down the screen.
        return {-a.y, a.x, a.z};
    case ScreenOrientation::LandscapeFlipped:
        return {a.y, -a.x, a.z};
    }
    return a;
}

} // namespace hb
