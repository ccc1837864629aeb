/*
 * Checks touches and pointers at two levels. TouchTracker is driven directly with down, move, up
 * and cancelAll, and publish() turns what has gathered since the last call into the touches and
 * pointers of one frame. The TouchInput tests go through the input system instead, sending SDL
 * events or injected pointers before frame(). They add the conversion from window units to pixels
 * and the dropping of events that SDL makes up from the other device.
 */
#include "InputFixture.hpp"
#include "platform/input/TouchTracker.hpp"

#include <SDL_events.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hb::test {
namespace {

// Gives a copy of the first touch with that id, or an empty optional. When an id was lifted and
// reused within a frame, this finds just the earlier of the two.
std::optional<Touch> touchOf(const std::vector<Touch>& touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? std::nullopt : std::optional(*found);
}

// All steps run on one tracker and follow the same finger, so their order matters: each phase and
// delta is measured against the position published the frame before.
TEST(TouchTrackerTest, PhasesFollowTheFingerFromFrameToFrame) {
    struct Step {
        std::function<void(TouchTracker&)> events;
        std::optional<TouchPhase> phase; // empty: no touch this frame
        Vec2 delta;
    };
    const std::vector<Step> steps = {
        {[](TouchTracker& t) {
             t.down(3, {10, 10});
         },
         TouchPhase::Began,
         {0, 0}},
        {[](TouchTracker&) {}, TouchPhase::Stationary, {0, 0}},
        {[](TouchTracker& t) {
             // From (10, 10) to (14, 7) gives the delta (4, -3).
             t.move(3, {14, 7});
         },
         TouchPhase::Moved,
         {4, -3}},
        {[](TouchTracker& t) {
             // A move event to the same place leaves the touch stationary, so the phase depends on
             // the change of position and not on an event having come.
             t.move(3, {14, 7});
         },
         TouchPhase::Stationary,
         {0, 0}},
        {[](TouchTracker& t) {
             // The lift itself may move the finger: x goes from 14 to 15, and the ended touch
             // still carries that delta.
             t.up(3, {15, 7});
         },
         TouchPhase::Ended,
         {1, 0}},
        {[](TouchTracker&) {}, std::nullopt, {0, 0}},
        {[](TouchTracker& t) {
             // Down and up within one frame publish a single touch that is already ended, with no
             // Began before it.
             t.down(3, {1, 1});
             t.up(3, {1, 1});
         },
         TouchPhase::Ended,
         {0, 0}},
        {[](TouchTracker&) {}, std::nullopt, {0, 0}},
        {[](TouchTracker& t) {
             t.down(3, {5, 5});
         },
         TouchPhase::Began,
         {0, 0}},
        {[](TouchTracker& t) { t.cancelAll(); }, TouchPhase::Canceled, {0, 0}},
        {[](TouchTracker& t) {
             // The canceled finger is forgotten after its one frame, so a move with its id starts
             // no new touch.
             t.move(3, {9, 9});
         },
         std::nullopt,
         {0, 0}},
    };
    TouchTracker tracker;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].events(tracker);
        tracker.publish();
        const auto touch = touchOf(tracker.touches(), 3);
        ASSERT_EQ(touch.has_value(), steps[i].phase.has_value()) << "frame " << i;
        if (touch) {
            EXPECT_EQ(touch->phase, *steps[i].phase) << "frame " << i;
            EXPECT_EQ(touch->deltaPosition, steps[i].delta) << "frame " << i;
        }
    }
}

TEST(TouchTrackerTest, ATapBetweenFramesIsAPointerThatWentDownAndUp) {
    TouchTracker tracker;
    tracker.down(1, {20, 30});
    tracker.up(1, {20, 30});
    tracker.publish();
    ASSERT_EQ(tracker.pointers().size(), 1u);
    const Pointer& p = tracker.pointers()[0];
    // Both edges are set although the pointer is not held, so code that looks at held alone would
    // miss the tap.
    EXPECT_TRUE(p.down);
    EXPECT_TRUE(p.up);
    EXPECT_FALSE(p.held);
    EXPECT_FALSE(p.canceled);
    EXPECT_EQ(p.position, Vec2(20, 30));
}

TEST(TouchTrackerTest, AReusedFingerIdAfterALiftShowsBothTouches) {
    TouchTracker tracker;
    tracker.down(0, {1, 1});
    tracker.publish();
    tracker.up(0, {1, 1});
    tracker.down(0, {50, 50});
    tracker.publish();
    // The lifted touch keeps its own entry for the frame in which it ends, and the new one follows
    // it under the same id. The next publish drops the ended one.
    ASSERT_EQ(tracker.touches().size(), 2u);
    EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::Began);
    tracker.publish();
    ASSERT_EQ(tracker.touches().size(), 1u);
    EXPECT_EQ(tracker.touches()[0].position, Vec2(50, 50));
}

class TouchInput : public InputFixture {
protected:
    // A window of 400 × 200 units on 800 × 400 pixels, so one unit is two pixels.
    TouchInput() { input.setScreenSize({400, 200}, {800, 400}); }

    void send(const SDL_Event& event) { input.handleEvent(SystemEvent::of(event)); }

    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units.
    // The default device stands for real touch hardware and must differ from SDL_MOUSE_TOUCHID, or
    // the event would be dropped.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(TouchInput, TheMouseAndAFingerAreTwoTouches) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    send(finger(SDL_FINGERDOWN, 4, 0.75f, 0.25f));
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    const auto mouse = touchOf(Input::touches(), Pointer::mouseId);
    const auto finger = touchOf(Input::touches(), 4);
    ASSERT_TRUE(mouse && finger);
    // Window units from the top-left become pixels from the bottom-left, at twice the density.
    EXPECT_EQ(mouse->position, Vec2(200, 300));
    // The mouse at (100, 50) becomes (100 × 2, (200 - 50) × 2) = (200, 300). The finger becomes
    // (0.75 × 800, (1 - 0.25) × 400) = (600, 300).
    EXPECT_EQ(finger->position, Vec2(600, 300));
    EXPECT_EQ(mouse->phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(MouseButton::Left));

    send(mouseMotion(110, 50));
    frame();
    EXPECT_EQ(touchOf(Input::touches(), Pointer::mouseId)->phase, TouchPhase::Moved);
    EXPECT_EQ(touchOf(Input::touches(), 4)->phase, TouchPhase::Stationary);

    send(mouseButton(SDL_MOUSEBUTTONUP, 110, 50));
    frame();
    EXPECT_EQ(touchOf(Input::touches(), Pointer::mouseId)->phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(Input::touchCount(), 1) << "the finger stays after the mouse lifts";
    // A lifted mouse leaves the touches after its ended frame but stays among the pointers,
    // unheld, because it can still hover.
    ASSERT_EQ(Input::pointers().size(), 2u) << "the hovering mouse is still a pointer";
    EXPECT_FALSE(Input::pointers()[1].held);
}

TEST_F(TouchInput, MouseEventsMadeUpFromTouchesAreDropped) {
    send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    send(mouseMotion(200, 100, SDL_TOUCH_MOUSEID));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::getMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::pointers().size(), 1u) << "no mouse pointer appeared";
}

TEST_F(TouchInput, TouchEventsMadeUpFromTheMouseAreDropped) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    // The fractions name the same spot as the click: 0.025 × 400 = 10 and 0.05 × 200 = 10.
    send(finger(SDL_FINGERDOWN, 0, 0.025f, 0.05f, SDL_MOUSE_TOUCHID));
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, Pointer::mouseId);
}

// Injected positions are neither scaled nor flipped, so moving from x 30 to x 35 gives a delta of
// exactly 5 pixels.
TEST_F(TouchInput, InjectedPointersUsePixelsAsTheyAre) {
    input.pointerDown({30, 40}, Pointer::mouseId);
    input.pointerDown({300, 40}, 2);
    frame();
    input.pointerMoved({35, 40}, Pointer::mouseId);
    input.pointerUp({300, 40}, 2);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(touchOf(Input::touches(), Pointer::mouseId)->deltaPosition, Vec2(5, 0));
    EXPECT_EQ(touchOf(Input::touches(), 2)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::mousePosition(), Vec2(35, 40));
}

TEST_F(TouchInput, TheWindowResizedKeepsThePixelDensity) {
    send([] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.data1 = 200;
        e.window.data2 = 100;
        return e;
    }());
    // The window is now 200 × 100 units, which at two pixels a unit makes 400 × 200 pixels. A
    // click at its top right corner therefore lands on (400, 200); flipping with the old height
    // would give y = 400.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 0));
    frame();
    EXPECT_EQ(Input::getTouch(0).position, Vec2(400, 200));
}

TEST_F(TouchInput, ATouchIndexOutOfRangeIsAnError) {
    frame();
    // The caller still gets a touch back, one marked as canceled, along with the logged error.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(errorsLogged(), 1u);
}

} // namespace
} // namespace hb::test
