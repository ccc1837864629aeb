#pragma once

#include "platform/input/Pointer.hpp"
#include "platform/input/Touch.hpp"

#include <vector>

namespace hb {

// The fingers on the screen (and the mouse while its left button is held, as one more finger).
// Events between two frames change the live fingers; publish(), at the start of a frame, turns them
// into that frame's touches with their phases, and the pointers the UI reads. A finger that touched
// and lifted between two frames still shows for one frame (Ended, and a pointer that went down and up).
class TouchTracker {
public:
    void down(int fingerId, Vec2 position);
    void move(int fingerId, Vec2 position);
    void up(int fingerId, Vec2 position);
    // Every finger lifts without a lift being seen (the window lost focus).
    void cancelAll();
    void publish();

    bool isDown(int fingerId) const;
    // As of the current frame, in the order the fingers touched.
    const std::vector<Touch>& touches() const { return touches_; }
    const std::vector<Pointer>& pointers() const { return pointers_; }

private:
    struct Finger {
        int id = 0;
        Vec2 position{0.0f};
        Vec2 publishedPosition{0.0f};
        bool began = false;  // not yet published
        bool lifted = false; // no more events; removed once published
        bool canceled = false;
    };
    Finger* live(int fingerId);
    const Finger* live(int fingerId) const;

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<Pointer> pointers_;
};

} // namespace hb
