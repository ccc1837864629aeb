#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// How the screen is turned relative to the device's natural (portrait) orientation.
enum class ScreenOrientation { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };

// The accelerometer measures, in m/s² along the device's own axes, the push that holds the device
// up: +9.8 towards the sky at rest. The game wants the device's acceleration in units of gravity
// along the screen's axes as the player sees them (+X right, +Y up, +Z out of the screen), so a device
// lying face up reads (0, 0, −1). Landscape means the device's right side is up.
Vec3 deviceAcceleration(Vec3 sensorValues, ScreenOrientation orientation);

} // namespace hb
