/*
 * Collects finger events between frames and turns them into one frame's touches and pointers. The
 * event methods only change the Finger records; publish derives the phases from their flags, then
 * clears began and drops the lifted fingers. The published lists stay as they are until the next
 * publish, while isDown follows the events at once.
 */
#include "platform/input/TouchTracker.hpp"

#include <algorithm>

namespace hb {

TouchTracker::Finger* TouchTracker::live(int fingerId) {
    // At most one finger per id can match, because down adds one only when none with that id is
    // live.
    auto found =
        std::ranges::find_if(fingers_, [&](const Finger& f) { return f.id == fingerId && !f.lifted; });
    return found == fingers_.end() ? nullptr : &*found;
}

const TouchTracker::Finger* TouchTracker::live(int fingerId) const {
    return const_cast<TouchTracker*>(this)->live(fingerId);
}

void TouchTracker::down(int fingerId, Vec2 position) {
    if (Finger* finger = live(fingerId)) {
        // A second touch-down without a lift between: the same finger, moved.
        finger->position = position;
        return;
    }
    // A lifted finger whose id the system reuses in the same frame stays apart, so its lift shows.
    fingers_.push_back(Finger{fingerId, position, position, true, false, false});
}

void TouchTracker::move(int fingerId, Vec2 position) {
    if (Finger* finger = live(fingerId)) {
        finger->position = position;
    }
}

void TouchTracker::up(int fingerId, Vec2 position) {
    // An up that comes after cancelAll finds no live finger and changes nothing, so the finger
    // stays canceled.
    if (Finger* finger = live(fingerId)) {
        finger->position = position;
        finger->lifted = true;
    }
}

void TouchTracker::cancelAll() {
    for (Finger& finger : fingers_) {
        if (!finger.lifted) {
            finger.lifted = true;
            finger.canceled = true;
        }
    }
}

bool TouchTracker::isDown(int fingerId) const {
    return live(fingerId) != nullptr;
}

void TouchTracker::publish() {
    touches_.clear();
    pointers_.clear();
    for (Finger& finger : fingers_) {
        // A finger published at (10, 10) and now at (14, 10) has moved by (4, 0), however many
        // moves came between.
        const Vec2 delta = finger.began ? Vec2{0.0f} : finger.position - finger.publishedPosition;
        TouchPhase phase = TouchPhase::Stationary;
        // The order of the tests matters: a finger that began and lifted in one frame reports
        // Ended, not Began, and its pointer has both down and up set.
        if (finger.canceled) {
            phase = TouchPhase::Canceled;
        } else if (finger.lifted) {
            phase = TouchPhase::Ended;
        } else if (finger.began) {
            phase = TouchPhase::Began;
        } else if (delta != Vec2{0.0f}) {
            phase = TouchPhase::Moved;
        }
        touches_.push_back(Touch{finger.id, finger.position, delta, phase});
        pointers_.push_back(Pointer{finger.id, finger.position, delta, !finger.lifted, finger.began,
                                    finger.lifted, finger.canceled});
        finger.began = false;
        finger.publishedPosition = finger.position;
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
}

} // namespace hb
