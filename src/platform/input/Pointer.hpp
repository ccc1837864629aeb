#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// What the UI event system sees: every finger on the screen, and the mouse whenever it is over the
// window (pressed or not, for hovering). Positions in pixels from the bottom-left corner.
struct Pointer {
    static constexpr int mouseId = -1;

    int id = mouseId; // the finger's id, or mouseId
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    bool held = false;     // pressing (the mouse: its left button)
    bool down = false;     // started pressing this frame
    bool up = false;       // stopped pressing this frame; may come with down for a quick tap
    bool canceled = false; // stopped because the window lost focus: not a click
};

} // namespace hb
