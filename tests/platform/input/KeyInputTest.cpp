/*
 * Feeds key presses and releases to the input system, runs a frame, and reads the result through
 * the static Input queries. Key states change at the frame and not at the event, so a state is
 * read after frame() has followed the events. The later tests add name lookup, error reporting and
 * the bindings that turn keys into actions and axes.
 */
#include "InputFixture.hpp"

#include <SDL_events.h>
#include <string>
#include <vector>

namespace hb::test {
namespace {

// One frame's view of a key. The defaulted comparison lets a test check all three flags at once.
struct KeyState {
    bool held;
    bool down;
    bool up;
    bool operator==(const KeyState&) const = default;
};

KeyState keyState(Key key) {
    return {Input::getKey(key), Input::getKeyDown(key), Input::getKeyUp(key)};
}

using KeyInput = InputFixture;

// The steps share one key, so each row starts from the state the row before left. Held is the
// state after the last event, while down and up tell whether such an event came since the previous
// frame. With {true, false} from a released key, held ends false but both edges show; with {false,
// true} from a held key, held stays true and both edges show again.
TEST_F(KeyInput, EdgesOfEachFrameFollowTheEventsBeforeIt) {
    struct Step {
        std::vector<bool> events; // true: press, false: release, all before the frame
        KeyState expected;
    };
    const std::vector<Step> steps = {
        {{}, {false, false, false}},
        {{true}, {true, true, false}},
        {{}, {true, false, false}},
        {{false}, {false, false, true}},
        {{}, {false, false, false}},
        {{true, false}, {false, true, true}}, // a tap between two frames still shows
        {{}, {false, false, false}},
        {{true, false, true}, {true, true, true}},
        {{false, true}, {true, true, true}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (bool press : steps[i].events) {
            input.keyEvent(Key::W, press);
        }
        frame();
        EXPECT_EQ(keyState(Key::W), steps[i].expected) << "frame " << i;
    }
}

TEST_F(KeyInput, TwinKeysHoldUntilBothAreUp) {
    input.keyEvent(Key::Shift, true, 0);
    input.keyEvent(Key::Shift, true, 1);
    frame();
    // Side 1 is still down, so this release gives no up edge; the edge comes with the last
    // release.
    input.keyEvent(Key::Shift, false, 0);
    frame();
    EXPECT_EQ(keyState(Key::Shift), (KeyState{true, false, false}));
    input.keyEvent(Key::Shift, false, 1);
    frame();
    EXPECT_EQ(keyState(Key::Shift), (KeyState{false, false, true}));
}

TEST_F(KeyInput, SdlKeyEventsCountOnceAndKeyRepeatsAreNoPresses) {
    const auto send = [&](Uint32 type, SDL_Keycode code, Uint8 repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        input.handleEvent(SystemEvent::of(e));
    };
    send(SDL_KEYDOWN, SDLK_LSHIFT, 0);
    send(SDL_KEYDOWN, SDLK_RSHIFT, 0);
    send(SDL_KEYDOWN, SDLK_w, 0);
    frame();
    send(SDL_KEYUP, SDLK_w, 0);
    // W was released just before, so counting this repeat as a press would read as held again.
    send(SDL_KEYDOWN, SDLK_w, 1);
    send(SDL_KEYUP, SDLK_LSHIFT, 0);
    frame();
    EXPECT_EQ(keyState(Key::W), (KeyState{false, false, true}));
    EXPECT_EQ(keyState(Key::Shift), (KeyState{true, false, false}));
    send(SDL_KEYUP, SDLK_RSHIFT, 0);
    frame();
    EXPECT_EQ(keyState(Key::Shift), (KeyState{false, false, true}));
}

TEST_F(KeyInput, KeysAreReadByNameIgnoringCase) {
    EXPECT_TRUE(input.keyEvent("space", true));
    frame();
    EXPECT_TRUE(Input::getKey("Space"));
    EXPECT_TRUE(Input::getKeyDown("SPACE"));
    EXPECT_FALSE(Input::getKey("W"));
    EXPECT_EQ(errorsLogged(), 0u);
}

TEST_F(KeyInput, UnknownKeyNamesAreErrorsAndReadAsReleased) {
    EXPECT_FALSE(input.keyEvent("Hyper", true));
    EXPECT_EQ(errorsLogged(), 1u);
    frame();
    EXPECT_FALSE(Input::getKey("NoSuchKeyName"));
    EXPECT_FALSE(Input::getKey("NoSuchKeyName"));
    // One error comes from keyEvent("Hyper") and one from the two lookups of the same unknown
    // name. The unknown button and axis below add one each, which makes four.
    EXPECT_EQ(errorsLogged(), 2u) << "a name asked every frame is reported once";
    EXPECT_FALSE(Input::getButton("jump"));
    EXPECT_EQ(Input::getAxis("pitch"), 0.0f);
    EXPECT_EQ(errorsLogged(), 4u);
}

TEST_F(KeyInput, BoundKeysDriveTheirActionsAndAxes) {
    input.loadDefaultBindings(nlohmann::json{{"gas", "W"}, {"left", "A"}, {"right", "D"}, {"brake", "Space"}},
                              "test bindings");
    input.keyEvent(Key::W, true);
    input.keyEvent(Key::A, true);
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Gas));
    EXPECT_TRUE(Input::getButtonDown("gas"));
    EXPECT_EQ(Input::getAxis(InputAxis::Gas), 1.0f);
    EXPECT_EQ(Input::getAxis("steer"), -1.0f);
    // A is still held, so steer adds -1 for left and +1 for right and gives 0.
    input.keyEvent(Key::D, true);
    frame();
    EXPECT_EQ(Input::getAxis("steer"), 0.0f) << "left and right together cancel";
    input.keyEvent(Key::W, false);
    frame();
    EXPECT_TRUE(Input::getButtonUp(InputAction::Gas));
    EXPECT_EQ(Input::getAxis(InputAxis::Gas), 0.0f);
    EXPECT_FALSE(Input::getButton(InputAction::Brake));
}

TEST(InputWithoutSystem, ReadsAsNothing) {
    // The rest means something only while no input system is current, which is why this test does
    // without the fixture.
    ASSERT_EQ(InputSystem::current(), nullptr);
    EXPECT_FALSE(Input::getKey(Key::W));
    EXPECT_FALSE(Input::getButton(InputAction::Gas));
    EXPECT_EQ(Input::getAxis(InputAxis::Steer), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::pointers().empty());
    EXPECT_EQ(Input::acceleration(), Vec3(0.0f));
}

} // namespace
} // namespace hb::test
