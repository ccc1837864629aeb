#pragma once

#include "platform/core/Math.hpp"

namespace hb::ui {

// How many screen pixels one canvas unit covers when a layout made for a reference resolution is
// shown on another screen. match 0 follows the width, 1 the height; in between the two ratios are
// blended on a logarithmic scale, so doubling one side and halving the other cancels out at 0.5.
class CanvasScaling {
public:
    static float scaleFactor(Vec2 screen, Vec2 reference, float match);
    // The largest scale at which the whole reference layout fits the screen: on a screen of another
    // shape the canvas grows past the reference on one side (a tall phone held upright gets a tall
    // canvas of the reference width).
    static float expandFactor(Vec2 screen, Vec2 reference);
};

} // namespace hb::ui
