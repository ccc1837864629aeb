#pragma once

#include "platform/core/Math.hpp"

namespace hb::ui {

// How many screen pixels one canvas unit covers when a layout made for a reference resolution is
// shown on another screen. match 0 follows the width, 1 the height; in between the two ratios are
// blended on a logarithmic scale, so doubling one side and halving the other cancels out at 0.5.
class CanvasScaling {
public:
    static float scaleFactor(Vec2 screen, Vec2 reference, float match);
};

} // namespace hb::ui
