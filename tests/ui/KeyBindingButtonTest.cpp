// The settings page's list of controls: a key or gamepad button pressed after a tap binds it, and
// what it took from another action is said.
#include "ui/KeyBindingButton.hpp"

#include "app/PlaySession.hpp"
#include "platform/input/GamepadControl.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Opens the real menu at the key settings for each test, so the rows, their labels and the stored
// bindings are those of the loaded scene.
class ControlsList : public testing::Test {
protected:
    // The order matters: the page is opened first and the tab chosen on it afterwards, each
    // followed by a frame before anything is looked up or pressed.
    void SetUp() override {
        ASSERT_TRUE(session.openMenu());
        MenuUI::instance()->openPage("SettingsPage");
        session.frames(1);
        GameObject::find("Tabs")->getComponent<StateSwitcher>()->SwitchState("Keys");
        session.frames(1);
    }
    KeyBindingButton& row(const char* name) {
        GameObject* button = GameObject::find(name);
        EXPECT_NE(button, nullptr) << name;
        return *button->getComponent<KeyBindingButton>();
    }
    // Press and release get a frame each, so a waiting capture sees the key go down before it
    // comes up again.
    void press(Key key) {
        session.input.keyEvent(key, true);
        session.frames(1);
        session.input.keyEvent(key, false);
        session.frames(1);
    }
    const InputBindings& bindings() { return session.input.bindings(); }

    PlaySession session;
};

TEST_F(ControlsList, AKeyTakenFromAnotherActionSwapsAndSaysSo) {
    KeyBindingButton& brake = row("Key BRAKE");
    EXPECT_EQ(brake.keyLabel->text, "Space");
    // Capturing changes the label at once. The binding stays as it was until a key arrives.
    brake.capture();
    EXPECT_EQ(brake.keyLabel->text, "PRESS KEY");
    // W belongs to GAS at this point, so BRAKE takes it and GAS receives the Space that BRAKE
    // gives up. No action is left without a key.
    press(Key::W);
    EXPECT_EQ(bindings().key(InputAction::Brake), Key::W);
    EXPECT_EQ(bindings().key(InputAction::Gas), Key::Space);
    EXPECT_EQ(brake.keyLabel->text, "W");
    EXPECT_EQ(row("Key GAS").keyLabel->text, "Space") << "every row shows the swap";
    EXPECT_EQ(brake.notice->text, "W was on GAS: GAS now has Space");
    EXPECT_EQ(PreferenceStore::current().getString("binding_brake"), "W");
}

TEST_F(ControlsList, EscapeKeepsTheBindingAndStaysOnThePage) {
    KeyBindingButton& horn = row("Key HORN");
    horn.capture();
    // Escape also leads back from a page, so the capture has to use it up before the menu sees it.
    press(Key::Escape);
    EXPECT_EQ(bindings().key(InputAction::Horn), Key::H);
    EXPECT_EQ(horn.keyLabel->text, "H");
    EXPECT_EQ(MenuUI::instance()->currentPage(), MenuUI::instance()->getPage("SettingsPage"))
        << "the Escape went to the capture, not to the page";
}

TEST_F(ControlsList, AGamepadButtonBindsAndResetPutsEverythingBack) {
    session.input.gamepadConnected(0);
    KeyBindingButton& horn = row("Pad HORN");
    horn.capture();
    EXPECT_EQ(horn.keyLabel->text, "PRESS PAD");
    // Gamepad buttons follow the same pattern as keys: down, one frame, up, one frame.
    session.input.gamepadButton(0, GamepadButton::West, true);
    session.frames(1);
    session.input.gamepadButton(0, GamepadButton::West, false);
    session.frames(1);
    EXPECT_EQ(bindings().button(InputAction::Horn), GamepadButton::West);
    EXPECT_EQ(horn.keyLabel->text, "West");
    // A second change, on another row and another device, shows that a reset called on one row
    // reaches all the others.
    row("Key GAS").capture();
    press(Key::K);
    horn.resetAll();
    EXPECT_EQ(bindings().button(InputAction::Horn), bindings().defaultButton(InputAction::Horn));
    EXPECT_EQ(bindings().key(InputAction::Gas), Key::W);
    EXPECT_EQ(row("Key GAS").keyLabel->text, "W");
    EXPECT_EQ(horn.notice->text, "");
}

} // namespace
} // namespace hb::test
