#pragma once

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace hb::ui {

// What a pointer-event handler is told: one pointer (a finger, or the mouse with id Pointer::mouseId)
// in screen pixels from the bottom-left corner.
struct PointerEvent {
    int pointerId = -1;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};              // movement since the previous frame
    Vec2 pressPosition{0.0f};      // where the press began
    bool dragging = false;         // a drag began and has not ended
    bool canceled = false;         // the pointer stopped without lifting (focus lost): no click follows
    bool eligibleForClick = false; // the press still counts for a click (no drag took it over)

    Handle<GameObject> pointerEnter;    // the top-most raycast-target graphic now under the pointer
    Handle<GameObject> pointerPress;    // the object that took the press (down, up and click go to it)
    Handle<GameObject> pointerDrag;     // the object that takes the drag
    Handle<GameObject> rawPointerPress; // the graphic hit at the press, whoever handled it
};

} // namespace hb::ui
