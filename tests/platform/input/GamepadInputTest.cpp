/*
 * Checks gamepads from raw values up to actions: dead zones, slots for several pads, the merging
 * of pads with keys, and plugging in and out. Most tests inject values under a made-up pad id,
 * which must be connected before its events count. GamepadSet and the layout functions are tested
 * on their own. The last fixture uses SDL's virtual joystick, so its input passes through SDL's
 * event queue.
 */
#include "InputFixture.hpp"
#include "platform/input/GamepadLayout.hpp"

#include <SDL.h>
#include <vector>

namespace hb::test {
namespace {

using GamepadInput = InputFixture;

TEST_F(GamepadInput, SticksAndTriggersAreTheAxesAndPushedFarAlsoHoldTheirActions) {
    input.gamepadConnected(11);
    input.gamepadAxis(11, GamepadAxis::LeftX, -0.4f);
    input.gamepadAxis(11, GamepadAxis::RightTrigger, 0.8f);
    frame();
    // The axis carries the value after the dead zone: −0.4 becomes −(0.4 − 0.15) / 0.85, about
    // −0.29. That steers, but is short of the half way that holds Left.
    EXPECT_NEAR(Input::getAxis(InputAxis::Steer), gamepadLayout::withDeadZone(GamepadAxis::LeftX, -0.4f),
                1e-6f);
    EXPECT_LT(Input::getAxis(InputAxis::Steer), 0.0f);
    EXPECT_FALSE(Input::getButton(InputAction::Left)) << "not pushed past half way";
    EXPECT_TRUE(Input::getButton(InputAction::Gas));
    EXPECT_EQ(Input::getAxis(InputAxis::Reverse), 0.0f);

    // About −0.88 and 0.16 after the dead zones, so the two actions cross the threshold in
    // opposite directions within one frame.
    input.gamepadAxis(11, GamepadAxis::LeftX, -0.9f);
    input.gamepadAxis(11, GamepadAxis::RightTrigger, 0.2f);
    frame();
    EXPECT_TRUE(Input::getButtonDown(InputAction::Left));
    EXPECT_TRUE(Input::getButtonUp(InputAction::Gas));
}

TEST_F(GamepadInput, ButtonsAskForTheirActions) {
    struct Case {
        GamepadButton button;
        InputAction action;
    };
    // These are the built-in pad bindings; the test loads no default bindings.
    const std::vector<Case> cases = {
        {GamepadButton::South, InputAction::Brake}, {GamepadButton::West, InputAction::Horn},
        {GamepadButton::East, InputAction::Lights}, {GamepadButton::North, InputAction::Camera},
        {GamepadButton::Start, InputAction::Pause}, {GamepadButton::DPadUp, InputAction::Reset},
        {GamepadButton::Back, InputAction::Map},
    };
    input.gamepadConnected(5);
    for (const Case& c : cases) {
        input.gamepadButton(5, c.button, true);
        frame();
        EXPECT_TRUE(Input::getButtonDown(c.action)) << gamepadButtonName(c.button);
        // Released before the next case, so that the following press is the only one held.
        input.gamepadButton(5, c.button, false);
        frame();
        EXPECT_TRUE(Input::getButtonUp(c.action)) << gamepadButtonName(c.button);
    }
}

TEST_F(GamepadInput, APadAndAKeyHoldingOneActionReleaseItOnlyWhenBothLetGo) {
    input.loadDefaultBindings(nlohmann::json{{"brake", "Space"}}, "test bindings");
    input.gamepadConnected(1);
    input.gamepadButton(1, GamepadButton::South, true);
    input.keyEvent(Key::Space, true);
    frame();
    input.gamepadButton(1, GamepadButton::South, false);
    // The action is held while at least one source holds it, so the pad's release must not produce
    // a button-up while Space is down.
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Brake));
    EXPECT_FALSE(Input::getButtonUp(InputAction::Brake));
    input.keyEvent(Key::Space, false);
    frame();
    EXPECT_TRUE(Input::getButtonUp(InputAction::Brake));
}

TEST_F(GamepadInput, UnpluggingReleasesWhatThePadHeld) {
    input.gamepadConnected(1);
    input.gamepadConnected(2);
    input.gamepadAxis(1, GamepadAxis::LeftX, 1.0f);
    input.gamepadAxis(2, GamepadAxis::LeftX, -0.5f);
    input.gamepadButton(1, GamepadButton::West, true);
    frame();
    // Furthest is judged by distance from the centre, whatever the sign: 1.0 beats the other pad's
    // −0.5.
    EXPECT_EQ(Input::getAxis(InputAxis::Steer), 1.0f) << "the pad pushed furthest wins";
    EXPECT_EQ(Input::gamepadCount(), 2);

    input.gamepadDisconnected(1);
    // Both the horn button and the stick's hold on Right came from pad 1 and go with it, while pad
    // 2's stick, unchanged and without a new event, now sets the steering.
    frame();
    EXPECT_TRUE(Input::getButtonUp(InputAction::Horn));
    EXPECT_FALSE(Input::getButton(InputAction::Right));
    EXPECT_LT(Input::getAxis(InputAxis::Steer), 0.0f);
    EXPECT_EQ(Input::gamepadCount(), 1);

    input.gamepadAxis(1, GamepadAxis::LeftX, 1.0f);
    frame();
    EXPECT_LT(Input::getAxis(InputAxis::Steer), 0.0f) << "events of an unplugged pad are ignored";
}

TEST(GamepadSetTest, SlotsAreKeptUntilUnpluggedAndRunOut) {
    GamepadSet pads;
    // Ids start at 100 to keep them apart from slots: id 100 gets slot 0, 101 slot 1, and so on
    // until the set is full.
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(GamepadSet::capacity); ++id) {
        EXPECT_EQ(pads.connect(100 + id), static_cast<unsigned>(id));
    }
    EXPECT_FALSE(pads.connect(999).has_value());
    // The set is full at this point, so a known id has to be found before a free slot is looked
    // for.
    EXPECT_EQ(pads.connect(102), 2u) << "a known pad keeps its slot";
    EXPECT_EQ(pads.disconnect(102), 2u);
    EXPECT_FALSE(pads.disconnect(102).has_value());
    // The pad refused earlier now gets slot 2, the one just freed; the other pads do not move up.
    EXPECT_EQ(pads.connect(999), 2u);
}

TEST(GamepadLayoutTest, DeadZonesCutSmallValuesAndStillReachFull) {
    struct Case {
        GamepadAxis axis;
        float raw;
        float expected;
    };
    // What lies beyond the dead zone is stretched back to the full range, with 0.15 for the stick
    // and 0.05 for the trigger: 0.575 gives (0.575 − 0.15) / 0.85 = 0.5. The output thus starts
    // from 0 at the edge without a jump.
    const std::vector<Case> cases = {
        {GamepadAxis::LeftX, 0.1f, 0.0f},         {GamepadAxis::LeftX, -0.15f, 0.0f},
        {GamepadAxis::LeftX, 1.0f, 1.0f},         {GamepadAxis::LeftX, -1.0f, -1.0f},
        {GamepadAxis::LeftX, 0.575f, 0.5f},       {GamepadAxis::RightTrigger, 0.1f, (0.1f - 0.05f) / 0.95f},
        {GamepadAxis::RightTrigger, 0.02f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(gamepadLayout::withDeadZone(c.axis, c.raw), c.expected, 1e-6f)
            << gamepadAxisName(c.axis) << " " << c.raw;
    }
}

// A gamepad made by SDL itself, so plugging in and out goes through SDL's own events and its
// controller database, with no device on the machine.
class VirtualGamepad : public InputFixture {
protected:
    void SetUp() override {
        // Must come before attaching, since SDL's joystick support has to be running to accept a
        // virtual device.
        input.openDevices();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
        pump();
        // SDL finds a joystick by instance id only if it is open. The test does not open it
        // itself, so a non-null result proves that handling the plug-in event did. The pointer is
        // borrowed and not closed here.
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex_));
        ASSERT_NE(joystick_, nullptr) << "the plug-in event opened the pad";
    }
    void TearDown() override {
        // A test may already have detached the pad, and googletest runs TearDown even when SetUp
        // failed and the index is still −1.
        if (SDL_JoystickIsVirtual(deviceIndex_)) {
            SDL_JoystickDetachVirtual(deviceIndex_);
        }
    }

    void pump() {
        // Values set on a virtual joystick take effect at SDL's next update, which turns them into
        // events; the loop then hands over whatever is queued.
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            input.handleEvent(SystemEvent::of(event));
        }
    }

    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualGamepad, PluggedInItDrivesAndUnpluggedItLetsGo) {
    EXPECT_EQ(Input::gamepadCount(), 1);
    // 32767 is the top of SDL's signed 16-bit axis range and must come out as exactly 1 after the
    // dead zone.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    frame();
    EXPECT_EQ(Input::getAxis(InputAxis::Steer), 1.0f);
    EXPECT_EQ(Input::getAxis(InputAxis::Gas), 1.0f);
    EXPECT_TRUE(Input::getButtonDown(InputAction::Brake));

    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex_), 0);
    // Unplugging also arrives as an event, so nothing is released until the queue has been pumped
    // and a frame has run.
    pump();
    frame();
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_EQ(Input::getAxis(InputAxis::Steer), 0.0f);
    EXPECT_TRUE(Input::getButtonUp(InputAction::Brake));
    EXPECT_EQ(errorsLogged(), 0u);
}

} // namespace
} // namespace hb::test
