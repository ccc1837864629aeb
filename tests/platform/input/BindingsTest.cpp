/*
 * Checks how actions get their keys and gamepad buttons: defaults come from a JSON section,
 * choices in the preference store override them, and rebinding writes back to that store. Tests
 * inject events into `input`, run a frame and read the result through the static `Input` queries.
 * Preferences set by hand must be in place before the bindings are loaded or reloaded, because
 * that is when the store is read. A second InputSystem stands in for a later start of the game and
 * shows what was remembered.
 */
#include "InputFixture.hpp"
#include "platform/scene/ProjectSettings.hpp"

namespace hb::test {
namespace {

// nlohmann::json turns a brace list into an object when its elements are pairs that begin with a
// string. Horn is left out on purpose of the tests below, which need an action without a key.
const nlohmann::json defaults = {{"gas", "W"}, {"reverse", "S"}, {"left", "A"}, {"right", "D"}};

using Bindings = InputFixture;

TEST_F(Bindings, TheStoreOverridesTheDefaults) {
    PreferenceStore::current().setString("binding_gas", "Up");
    input.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::Up);
    // The default stays known next to the key in use, which lets a reset go back to it.
    EXPECT_EQ(input.bindings().defaultKey(InputAction::Gas), Key::W);
    EXPECT_EQ(input.bindings().key(InputAction::Reverse), Key::S);
    EXPECT_FALSE(input.bindings().key(InputAction::Horn).has_value());

    // Both keys go down, so the check after Up is released shows that W, though still held, has no
    // say in the action.
    input.keyEvent(Key::W, true);
    input.keyEvent(Key::Up, true);
    frame();
    EXPECT_TRUE(Input::getButton("gas"));
    input.keyEvent(Key::Up, false);
    frame();
    EXPECT_FALSE(Input::getButton("gas")) << "W no longer asks for gas";
    EXPECT_TRUE(Input::getKey(Key::W)) << "though the key itself is still held";
}

// Taking a key another action has swaps the two: the warning names that action beforehand, the answer
// names it afterwards, and neither action is left without a key.
TEST_F(Bindings, TakingAnotherActionsKeySwapsThem) {
    input.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(input.conflict(InputAction::Gas, Key::D), InputAction::Right);
    EXPECT_EQ(input.conflict(InputAction::Gas, Key::W), std::nullopt) << "its own key is no conflict";
    EXPECT_EQ(input.conflict(InputAction::Gas, Key::K), std::nullopt);

    // Gas takes D and hands its own W to Right. Both changes are stored, so a later load cannot
    // give W to two actions.
    EXPECT_EQ(input.rebind(InputAction::Gas, Key::D), InputAction::Right);
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::D);
    EXPECT_EQ(input.bindings().key(InputAction::Right), Key::W);
    EXPECT_EQ(PreferenceStore::current().getString("binding_right"), "W");

    // Horn has no key to hand over in exchange, so here the previous owner of D ends up with none.
    EXPECT_EQ(input.rebind(InputAction::Horn, Key::D), InputAction::Gas) << "horn had no key";
    EXPECT_EQ(input.bindings().key(InputAction::Gas), std::nullopt);
    input.keyEvent(Key::D, true);
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Horn));
    EXPECT_FALSE(Input::getButton(InputAction::Gas));

    InputSystem later;
    later.loadDefaultBindings(defaults, "test bindings");
    // The lack of a key is remembered as a choice: the default W does not come back, which would
    // clash with Right, and loading it logs no error.
    EXPECT_EQ(later.bindings().key(InputAction::Gas), std::nullopt) << "left without a key, as stored";
    EXPECT_EQ(later.bindings().key(InputAction::Right), Key::W);
    EXPECT_EQ(errorsLogged(), 0u);
}

TEST_F(Bindings, GamepadButtonsAreBoundAsKeysAre) {
    input.loadDefaultBindings(defaults, "test bindings");
    input.gamepadConnected(3);
    // The JSON section names keys alone; pad buttons have defaults of their own, which hold
    // without an entry here.
    EXPECT_EQ(input.bindings().button(InputAction::Brake), GamepadButton::South);
    // Gas had no pad button to give in return, so Brake is left without one, as in the swap of
    // keys with Horn.
    EXPECT_EQ(input.rebind(InputAction::Gas, GamepadButton::South), InputAction::Brake);
    EXPECT_EQ(PreferenceStore::current().getString("gamepad_binding_gas"), "South");
    EXPECT_EQ(PreferenceStore::current().getString("gamepad_binding_brake"), "");
    input.gamepadButton(3, GamepadButton::South, true);
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Gas));
    EXPECT_FALSE(Input::getButton(InputAction::Brake));

    PreferenceStore::current().setString("gamepad_binding_horn", "Trigger");
    // The bad name costs one error and Horn falls back to its default West. The bindings are then
    // the same as before, so the reload does not disturb the South button still held.
    input.reloadBindings();
    EXPECT_EQ(errorsLogged(), 1u) << "a stored name that is no button";
    EXPECT_EQ(input.bindings().button(InputAction::Horn), GamepadButton::West);
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Gas)) << "nothing changed";
    PreferenceStore::current().setString("gamepad_binding_horn", "DPadUp");
    // This time Horn really changes, and the pad state is dropped as a whole: Gas is released
    // although its own binding is the same and South was not let go.
    input.reloadBindings();
    frame();
    EXPECT_FALSE(Input::getButton(InputAction::Gas)) << "a change lets go of what the pads held";
}

TEST_F(Bindings, ResetBringsBackEveryDefaultAndForgetsTheChoices) {
    input.loadDefaultBindings(defaults, "test bindings");
    input.rebind(InputAction::Gas, Key::Up);
    input.rebind(InputAction::Camera, GamepadButton::LeftShoulder);
    // Covers one key and one pad button, since they are stored under different prefixes and both
    // kinds must be removed.
    input.resetBindings();
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::W);
    EXPECT_EQ(input.bindings().button(InputAction::Camera), GamepadButton::North);
    EXPECT_FALSE(PreferenceStore::current().hasKey("binding_gas"));
    EXPECT_FALSE(PreferenceStore::current().hasKey("gamepad_binding_camera"));
}

// "Press a key": the press and its release go to the capture only; Escape gives up.
TEST_F(Bindings, ACaptureTakesTheNextPressAwayFromTheGame) {
    input.loadDefaultBindings(defaults, "test bindings");
    std::vector<std::optional<Key>> keys;
    // The callbacks write to local vectors by reference, so a capture must not outlive this test;
    // each one started here is ended by a press, by Escape or by cancelCapture.
    input.captureKey([&](std::optional<Key> key) { keys.push_back(key); });
    EXPECT_TRUE(input.capturing());
    input.keyEvent(Key::W, true);
    frame();
    EXPECT_FALSE(input.capturing());
    EXPECT_FALSE(Input::getKey(Key::W));
    EXPECT_FALSE(Input::getButton(InputAction::Gas)) << "the captured press does not drive";
    // The release of a captured key is swallowed too. Otherwise the game would see a key go up
    // that it had not seen go down.
    input.keyEvent(Key::W, false);
    frame();
    EXPECT_FALSE(Input::getKeyUp(Key::W));
    input.keyEvent(Key::W, true);
    frame();
    EXPECT_TRUE(Input::getButton(InputAction::Gas)) << "the next press drives again";
    // Lets go of W so that it is not still held when the next capture begins.
    input.keyEvent(Key::W, false);

    input.captureKey([&](std::optional<Key> key) { keys.push_back(key); });
    // Press and release arrive before a frame runs: the press ends the capture with no key, yet
    // its release must still be kept from the game.
    input.keyEvent(Key::Escape, true);
    input.keyEvent(Key::Escape, false);
    frame();
    EXPECT_FALSE(Input::getKeyUp(Key::Escape)) << "nor does the Escape that gave up";
    EXPECT_EQ(keys, (std::vector<std::optional<Key>>{Key::W, std::nullopt}));

    std::vector<std::optional<GamepadButton>> buttons;
    input.gamepadConnected(2);
    input.captureGamepadButton([&](std::optional<GamepadButton> button) { buttons.push_back(button); });
    // A capture filters just the kind of device it waits for, so A reaches the game and the
    // capture stays open until Start is pressed.
    input.keyEvent(Key::A, true);
    input.gamepadButton(2, GamepadButton::Start, true);
    input.gamepadButton(2, GamepadButton::Start, false);
    frame();
    EXPECT_TRUE(Input::getKey(Key::A)) << "keys go on to the game while a button is awaited";
    EXPECT_FALSE(Input::getButton(InputAction::Pause));
    EXPECT_FALSE(Input::getButtonUp(InputAction::Pause));
    input.captureGamepadButton([&](std::optional<GamepadButton> button) { buttons.push_back(button); });
    // Cancelling calls the callback with no value at once, without a frame in between, so a
    // waiting caller hears of it.
    input.cancelCapture();
    EXPECT_EQ(buttons, (std::vector<std::optional<GamepadButton>>{GamepadButton::Start, std::nullopt}));
}

TEST_F(Bindings, RebindingIsRememberedAndLetsGoOfTheOldKey) {
    input.loadDefaultBindings(defaults, "test bindings");
    input.keyEvent(Key::A, true);
    frame();
    ASSERT_TRUE(Input::getButton(InputAction::Left));
    // A is still down here. Without a release on rebinding, Left would stay held by a key that no
    // longer belongs to it.
    input.rebind(InputAction::Left, Key::Left);
    frame();
    EXPECT_TRUE(Input::getButtonUp(InputAction::Left));
    EXPECT_EQ(PreferenceStore::current().getString("binding_left"), "Left");

    InputSystem later;
    later.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(later.bindings().key(InputAction::Left), Key::Left);
}

TEST_F(Bindings, BadEntriesAreErrorsAndLeaveTheRestWorking) {
    struct Case {
        const char* what;
        nlohmann::json section;
        const char* storedGas; // null: nothing stored
        std::size_t errors;
        std::optional<Key> gas;
    };
    // A bad default leaves the action without a key, whereas a bad stored name falls back to the
    // default: "Hyper" gives nothing in the section but W when stored over it. The last case
    // matches names in either letter case and logs no error.
    const std::vector<Case> cases = {
        {"unknown action", {{"jump", "J"}, {"gas", "W"}}, nullptr, 1, Key::W},
        {"unknown key", {{"gas", "Hyper"}}, nullptr, 1, std::nullopt},
        {"key not a string", {{"gas", 7}}, nullptr, 1, std::nullopt},
        {"section not an object", nlohmann::json::array({"W"}), nullptr, 1, std::nullopt},
        {"stored name is no key", defaults, "Hyper", 1, Key::W},
        {"names ignore case", {{"GAS", "w"}}, "up", 0, Key::Up},
    };
    for (const Case& c : cases) {
        // The same `input` and store serve all cases, so stored names and logged errors are
        // cleared first; a load must likewise replace the bindings of the case before.
        PreferenceStore::current().deleteAll();
        if (c.storedGas != nullptr) {
            PreferenceStore::current().setString("binding_gas", c.storedGas);
        }
        Log::clearHistory();
        input.loadDefaultBindings(c.section, "ProjectSettings.json: keyBindings");
        EXPECT_EQ(errorsLogged(), c.errors) << c.what;
        EXPECT_EQ(input.bindings().key(InputAction::Gas), c.gas) << c.what;
    }
}

TEST_F(Bindings, AStoredValueOfAnotherTypeIsAnError) {
    // The store keeps typed values, and an integer where a key name belongs is refused rather than
    // converted; the default stays.
    PreferenceStore::current().setInt("binding_gas", 87);
    input.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(errorsLogged(), 1u);
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::W);
}

TEST_F(Bindings, TheProjectSettingsBindEveryActionAndDriveWithWsad) {
    const auto settings = ProjectSettings::load(HB_SOURCE_DIR "/assets/ProjectSettings.json");
    ASSERT_TRUE(settings.has_value());
    const nlohmann::json* section = settings->section("keyBindings");
    ASSERT_NE(section, nullptr);
    input.loadDefaultBindings(*section, "assets/ProjectSettings.json: keyBindings");
    EXPECT_EQ(errorsLogged(), 0u);
    // Runs over the enum by number, so an action added without a key in the shipped settings fails
    // here and is named in the message.
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        EXPECT_TRUE(input.bindings().key(static_cast<InputAction>(i)).has_value())
            << inputActionName(static_cast<InputAction>(i));
    }
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::W);
    EXPECT_EQ(input.bindings().key(InputAction::Reverse), Key::S);
    EXPECT_EQ(input.bindings().key(InputAction::Left), Key::A);
    EXPECT_EQ(input.bindings().key(InputAction::Right), Key::D);
}

} // namespace
} // namespace hb::test
