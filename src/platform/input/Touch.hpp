#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// A finger that lifts in the same frame it touched reports Ended. Canceled: the window lost focus
// while the finger was down, so no lift will be seen.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (or the mouse with its left button held, fingerId Pointer::mouseId).
// Positions are pixels from the bottom-left corner of the window, as the UI canvas counts them.
struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f}; // since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace hb
