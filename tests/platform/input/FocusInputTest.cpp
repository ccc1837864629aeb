/*
 * Checks that losing focus, being minimised or going to the background pauses the game and lets go
 * of held input. Hand-made SDL events go through the same `handleEvent` path as real ones, and a
 * probe behaviour lists the pause hooks in order. Hooks run while the event is handled, but
 * releases become visible to `Input` at the next frame.
 */
#include "InputFixture.hpp"
#include "platform/core/Runtime.hpp"

#include <SDL_events.h>
#include <vector>

namespace hb::test {
namespace {

// Writes down every pause hook it gets.
class InputPauseProbe : public Behaviour {
    HB_BEHAVIOUR(InputPauseProbe, Behaviour)
public:
    std::vector<bool> pauses;
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

HB_DEFINE_BEHAVIOUR(InputPauseProbe) {}

class FocusInput : public InputFixture {
protected:
    FocusInput()
        : probe(GameObject::create("probe").addComponent<InputPauseProbe>()) {
        frame(); // hooks reach started behaviours
    }

    void sendWindowEvent(SDL_WindowEventID id) {
        // Zeroed first, so fields the test does not set hold no random values.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        input.handleEvent(SystemEvent::of(e));
    }
    void sendAppEvent(SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        input.handleEvent(SystemEvent::of(e));
    }

    InputPauseProbe& probe;
};

TEST_F(FocusInput, LosingFocusReleasesEverythingHeldAndPauses) {
    input.loadDefaultBindings(nlohmann::json{{"gas", "W"}}, "test bindings");
    input.keyEvent(Key::W, true);
    input.pointerDown({10, 10}, 1);
    // One source of each kind is held, a key, a pointer and a stick, since the focus loss must
    // clear all three.
    input.gamepadConnected(3);
    input.gamepadAxis(3, GamepadAxis::LeftX, 1.0f);
    frame();
    ASSERT_TRUE(Input::getKey(Key::W));

    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true})) << "the hook runs at once, not at the next frame";
    EXPECT_TRUE(input.paused());
    EXPECT_FALSE(input.minimised()) << "a window in the background of the desktop still steps";
    frame();
    EXPECT_TRUE(Input::getKeyUp(Key::W));
    EXPECT_TRUE(Input::getButtonUp(InputAction::Gas));
    EXPECT_EQ(Input::getAxis(InputAxis::Steer), 0.0f);
    // A dropped touch is reported for one frame as Canceled, so code following it can tell this
    // from a lifted finger, and is gone in the frame after.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::pointers()[0].canceled);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.paused());
}

TEST_F(FocusInput, MinimisingStopsSteppingAndPausesOnceWithTheFocusLoss) {
    struct Step {
        SDL_WindowEventID event;
        std::vector<bool> pauses;
        bool minimised;
    };
    // The list grows only when the combined state changes; paused means unfocused or minimised.
    // Restoring in the third step does not resume, as focus is still missing, while in the last
    // step it does, because focus was not lost again.
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {true}, false},
        {SDL_WINDOWEVENT_MINIMIZED, {true}, true},
        {SDL_WINDOWEVENT_RESTORED, {true}, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {true, false}, false},
        {SDL_WINDOWEVENT_MINIMIZED, {true, false, true}, true},
        {SDL_WINDOWEVENT_RESTORED, {true, false, true, false}, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        sendWindowEvent(steps[i].event);
        EXPECT_EQ(probe.pauses, steps[i].pauses) << "step " << i;
        EXPECT_EQ(input.minimised(), steps[i].minimised) << "step " << i;
    }
}

TEST_F(FocusInput, GoingToTheBackgroundPausesAndComingBackResumes) {
    sendAppEvent(SDL_APP_WILLENTERBACKGROUND);
    // The two events describe one move to the background and must give a single pause.
    sendAppEvent(SDL_APP_DIDENTERBACKGROUND);
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true}));
    EXPECT_TRUE(input.minimised());
    sendAppEvent(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.minimised());
}

} // namespace
} // namespace hb::test
