/*
 * Checks the on-screen controls around the shared InputManager::controls(): pedals that show its
 * axes, a switcher that shows the controls of the chosen type, and buttons whose clicks write its
 * flags. No InputManager is added here, so nothing overwrites or clears those values between
 * frames and a test can set them by hand.
 */
#include "TouchFixture.hpp"
#include "controls/ControlTypeSwitcher.hpp"
#include "controls/CustomButton.hpp"
#include "controls/GasPedalScript.hpp"
#include "controls/ReversePedalScript.hpp"
#include "controls/UiControllerScript.hpp"

namespace hb::test {
namespace {

using controlType = GameSettings::controlType;

class TouchButtonsTest : public TouchTest {};

TEST_F(TouchButtonsTest, PedalsSinkWhilePressedAndSpringBack) {
    GameObject& gas = GameObject::create("Gas pedal");
    // Set before the script is added: the pedal sinks to 0.8 of this resting scale, so 2 becomes
    // 1.6.
    gas.transform().setLocalScale({2, 2, 1});
    gas.addComponent<GasPedalScript>();
    GameObject& reverse = GameObject::create("Reverse pedal");
    reverse.addComponent<ReversePedalScript>();
    frames(1);

    InputManager::controls().forward = 1;
    frames(1);
    // Each frame covers 0.3 of the remaining way down, so the first one gives 2 - 0.4 x 0.3 =
    // 1.88.
    EXPECT_FLOAT_EQ(gas.transform().localScale().x, 2 + (1.6f - 2) * 0.3f);
    frames(30);
    EXPECT_NEAR(gas.transform().localScale().x, 1.6f, 1e-4f);
    // The scale nears its target from above and must not pass it.
    EXPECT_GE(gas.transform().localScale().x, 1.6f);
    EXPECT_NEAR(gas.transform().localScale().z, 0.8f, 1e-4f) << "every axis sinks";
    EXPECT_EQ(reverse.transform().localScale(), Vec3(1.0f)) << "follows its own axis";

    InputManager::controls().forward = 0;
    frames(1);
    // Coming back is quicker, 0.4 of the remaining way per frame: 1.6 + 0.4 x 0.4 = 1.76.
    EXPECT_NEAR(gas.transform().localScale().x, 1.6f + (2 - 1.6f) * 0.4f, 1e-4f);
    frames(30);
    EXPECT_NEAR(gas.transform().localScale().x, 2, 1e-4f);
}

TEST_F(TouchButtonsTest, ControlTypeSwitcherFollowsTheSettingWithin40Frames) {
    GameObject& wheel = GameObject::create("Steering wheel");
    GameObject& buttons = GameObject::create("Left right buttons");
    ControlTypeSwitcher& switcher = GameObject::create("Controls").addComponent<ControlTypeSwitcher>();
    switcher.steeringWheel = &wheel;
    switcher.leftRightButtons = &buttons;
    frames(1);
    EXPECT_TRUE(buttons.activeSelf()) << "buttons are the first-run default";
    EXPECT_FALSE(wheel.activeSelf());

    GameSettings::setControlType(controlType::SWheel);
    // With the frame above this makes 39, one short of the next check.
    frames(38);
    EXPECT_TRUE(buttons.activeSelf()) << "checked every 40th frame only";
    frames(1);
    EXPECT_FALSE(buttons.activeSelf());
    EXPECT_TRUE(wheel.activeSelf());

    GameSettings::setControlType(controlType::Gyro);
    // Any 40 frames in a row contain one check, wherever the count stands. Tilt steering needs
    // neither control, so both are hidden.
    frames(40);
    EXPECT_FALSE(buttons.activeSelf());
    EXPECT_FALSE(wheel.activeSelf());
}

TEST_F(TouchButtonsTest, CustomButtonFiresEveryFrameWhileHeld) {
    GameObject& object = picture("Gas", {200, 150}, 120);
    auto& button = object.addComponent<CustomButton>();
    auto& controller = object.addComponent<UiControllerScript>();
    int clicks = 0;
    // The listener keeps references to clicks and controller, so it must not fire after this test
    // body has ended.
    button.onClick.addListener([&] {
        ++clicks;
        controller.gasPedal();
    });
    frames(1);

    press({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(InputManager::controls().gasPedal);
    hold({200, 150});
    // A finger that moves slightly counts the same as one that rests.
    hold({201, 150});
    EXPECT_EQ(clicks, 3);
    lift({201, 150});
    EXPECT_EQ(clicks, 4) << "the click of the release";
    frames(3);
    EXPECT_EQ(clicks, 4);
    EXPECT_TRUE(InputManager::controls().gasPedal) << "only a frame without touches or a release clears it";
}

TEST_F(TouchButtonsTest, ControllerOperationsSetTheirFlags) {
    UiControllerScript& controller = GameObject::create("Controller").addComponent<UiControllerScript>();
    // Every name must be found by its text, and callByName returns whether it was. The list calls
    // frontLight once, which turns the lights on from rest; the direct call further down is the
    // second and turns them off.
    for (const char* operation :
         {"refresh", "reverse", "switchCamera", "gasPedal", "rollRight", "rollLeft", "frontLight"}) {
        EXPECT_TRUE(controller.callByName(operation)) << operation;
    }
    EXPECT_TRUE(InputManager::controls().refresh && InputManager::controls().reversePedal &&
                InputManager::controls().switchCamera && InputManager::controls().gasPedal &&
                InputManager::controls().rightButton && InputManager::controls().leftButton);
    EXPECT_TRUE(InputManager::controls().frontLights);
    controller.frontLight();
    EXPECT_FALSE(InputManager::controls().frontLights) << "the headlight operation toggles";
}

} // namespace
} // namespace hb::test
