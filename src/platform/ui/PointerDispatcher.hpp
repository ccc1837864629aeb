#pragma once

// Turns the pointers of each frame into pointer events on the UI (rules in PointerHandlers.hpp).
// Owned by the UI system; reachable for queries such as "is this finger on the UI?".

#include "platform/core/GameObject.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <span>
#include <unordered_map>
#include <vector>

namespace hb::ui {

class Graphic;

class PointerDispatcher {
public:
    float dragThreshold = 10.0f; // pixels a press moves before it becomes a drag

    // One frame of pointers: presses, moves, releases.
    void process(std::span<const Pointer> pointers);
    // Ends every press and drag without clicks (the UI was switched off or the pointers were taken).
    void cancelAll();

    // The top-most raycast-target graphic under a screen point, over every active root canvas.
    static Graphic* raycast(Vec2 screenPoint);
    // Whether that pointer pressed a UI object and has not lifted.
    bool isPointerPressingUi(int pointerId) const;
    // Whether a screen point lies on a raycast-target graphic.
    static bool isOverUi(Vec2 screenPoint) { return raycast(screenPoint) != nullptr; }

private:
    void press(PointerEvent& event);
    void move(PointerEvent& event);
    void release(PointerEvent& event, bool canceled);

    std::unordered_map<int, PointerEvent> active_; // pointers held down, by id
};

} // namespace hb::ui
