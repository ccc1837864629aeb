// Every action of the keyboard and the gamepad in a level, through real key events in one headless
// run: each changes what a player sees it change.
#include "PlaySession.hpp"
#include "platform/kit/CameraSwitcher.hpp"
#include "platform/kit/Horn.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own session in
// level 0 and with no key left held by the one before.
class DrivingKeys : public ::testing::Test {
protected:
    PlaySession session;

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, which matters because truck()
        // dereferences the current vehicle without a check.
        ASSERT_TRUE(session.launchLevel(0));
        session.seconds(1);
    }

    TruckController& truck() { return *GameScript::instance()->currentVehicleController; }
    float speed() { return Registry::telemetry().vehicleSpeed; }
    // A page that FindPanel does not find counts as not shown.
    bool pageUp(const char* name) {
        const GameObject* page = GameMenuManager::FindPanel(name);
        return page != nullptr && page->activeInHierarchy();
    }
    // Down and up between two frames, as a quick tap on the key gives it.
    void press(const char* key) {
        session.holdKey(key, true);
        session.holdKey(key, false);
        session.frames(2);
    }
    // Leaves W held on return, so whatever the caller does next happens with the gas still on.
    void driveOff() {
        session.holdKey("W", true);
        session.seconds(3);
    }
};

TEST_F(DrivingKeys, SpaceBrakesTheTruckWhileTheGasIsHeld) {
    driveOff();
    const float before = speed();
    ASSERT_GT(before, 5.0f);
    session.holdKey("Space", true);
    session.seconds(1.5);
    // The bound is relative to the speed just measured: from 10, the truck must be below 8 after a
    // second and a half, with W still down.
    EXPECT_LT(speed(), before * 0.8f);
    session.holdKey("Space", false);
    session.seconds(1.5);
    EXPECT_EQ(InputManager::controls().handBrake, 0.0f) << "let go with the key";
}

TEST_F(DrivingKeys, SHeldForHalfAMinuteReversesNoFasterThanTheTrucksLimit) {
    session.holdKey("S", true);
    float fastest = 0;
    // The top speed is sampled after every frame, because a reading at the end would miss a short
    // overshoot. The lower bound further down keeps a truck that hardly moves from passing.
    for (int frame = 0; frame < static_cast<int>(30 / PlaySession::frameTime); ++frame) {
        session.frames(1);
        fastest = std::max(fastest, speed());
    }
    EXPECT_TRUE(truck().reversing);
    EXPECT_LE(fastest, truck().MaxReverseSpeed.value);
    EXPECT_GT(fastest, 0.6f * truck().MaxReverseSpeed.value) << "it does reverse";
}

TEST_F(DrivingKeys, HSoundsTheHornWhileHeld) {
    const Horn* horn = GameScript::instance()->getComponent<Horn>();
    ASSERT_NE(horn, nullptr);
    session.holdKey("H", true);
    session.frames(3);
    EXPECT_TRUE(horn->hornSounding());
    session.holdKey("H", false);
    session.frames(3);
    EXPECT_FALSE(horn->hornSounding());
}

TEST_F(DrivingKeys, LSwitchesTheHeadlightsOnAndOffAgain) {
    const GameObject* lights = truck().effects.tuning.frontLight.get();
    ASSERT_NE(lights, nullptr);
    // The test compares with the state it finds, so it holds whether the level starts with the
    // lights on or off.
    const bool before = lights->activeSelf();
    press("L");
    EXPECT_NE(lights->activeSelf(), before);
    // Five is odd on purpose of the check: a switch that flipped again in each frame would be back
    // at its first state here.
    session.frames(5);
    EXPECT_NE(lights->activeSelf(), before) << "one press, one switch";
    press("L");
    EXPECT_EQ(lights->activeSelf(), before);
}

TEST_F(DrivingKeys, CChangesTheCameraOncePerPress) {
    const CameraSwitcher* switcher = truck().getComponentInChildren<CameraSwitcher>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_EQ(switcher->currentIndex(), -1) << "the follow camera to begin with";
    session.holdKey("C", true);
    session.frames(6);
    EXPECT_EQ(switcher->currentIndex(), 0) << "held, it switched once";
    session.holdKey("C", false);
    press("C");
    // The next index may be another camera or the follow camera again at -1, so the test does not
    // depend on how many cameras a truck has.
    EXPECT_NE(switcher->currentIndex(), 0);
}

TEST_F(DrivingKeys, BackToTheFollowCameraItStaysAboveAndBehindTheTruck) {
    driveOff();
    const CameraSwitcher* switcher = truck().getComponentInChildren<CameraSwitcher>();
    // Fetched before the first press, while the follow camera is in use, and kept through the
    // whole round of cameras.
    const Transform& camera = Camera::main()->transform();
    const SmoothFollow& follow = *GameScript::instance()->followCamera;
    // The index is already -1 at the start, so the press has to come before the check; a plain
    // while loop would never leave the follow camera.
    do {
        press("C");
    } while (switcher->currentIndex() != -1);
    for (int frame = 0; frame < 40; ++frame) {
        session.frames(1);
        // The offset's dot product with the truck's forward direction is negative behind the
        // truck. With a follow distance of 10 it must stay below -5, in each of the 40 frames, so
        // a camera that swings back slowly from its earlier place fails too.
        const Vec3 toCamera = camera.position() - truck().transform().position();
        EXPECT_GT(toCamera.y, 1.0f) << "frame " << frame << ": above the truck";
        EXPECT_LT(glm::dot(toCamera, truck().transform().forward()), -0.5f * follow.distance)
            << "frame " << frame << ": behind it, near its distance";
    }
}

TEST_F(DrivingKeys, RPutsATruckOnItsSideBackOnItsWheels) {
    Transform& body = truck().transform();
    // Rolls the truck by 90 degrees and keeps its heading. The two seconds that follow let physics
    // act, and the assertion then makes sure it has not righted itself before R is pressed.
    body.setRotation(math::euler(0.0f, body.eulerAngles().y, 90.0f));
    session.seconds(2);
    ASSERT_LT(glm::dot(body.up(), math::up), 0.5f) << "it lies on its side";
    press("R");
    session.seconds(2);
    // An up vector with a dot product above 0.9 leans less than about 26 degrees from vertical.
    EXPECT_GT(glm::dot(body.up(), math::up), 0.9f);
}

TEST_F(DrivingKeys, POpensThePausePageWithTheKeysAndPOrEscapeCloseIt) {
    for (const char* close : {"P", "Escape"}) {
        SCOPED_TRACE(close);
        press("P");
        EXPECT_TRUE(pageUp("PausePage"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        const GameObject* legend = GameObject::find("KeyLegend");
        ASSERT_NE(legend, nullptr);
        const std::string& keys = legend->getComponent<ui::Text>()->text;
        // The legend joins the action and its key with a non-breaking space, so a search with an
        // ordinary space would not match.
        EXPECT_NE(keys.find("brake\u00a0Space"), std::string::npos) << keys;
        EXPECT_NE(keys.find("Esc"), std::string::npos) << keys;
        press(close);
        EXPECT_FALSE(pageUp("PausePage"));
        EXPECT_TRUE(pageUp("MainUI"));
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    press("Escape");
    EXPECT_TRUE(pageUp("PausePage")) << "Escape pauses as well";
}

TEST_F(DrivingKeys, MOpensTheWorldMapAndEscapeClosesIt) {
    press("M");
    ASSERT_TRUE(pageUp("WorldMap"));
    press("Escape");
    EXPECT_FALSE(pageUp("WorldMap"));
    EXPECT_FALSE(pageUp("PausePage")) << "Escape closed the map and opened nothing";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(DrivingKeys, TheGamepadBrakesAndPausesAlongsideTheKeyboard) {
    // The later button calls must use the same pad number as this connection.
    session.input.gamepadConnected(3);
    driveOff();
    const float before = speed();
    session.input.gamepadButton(3, GamepadButton::South, true);
    session.seconds(1.5);
    EXPECT_LT(speed(), before * 0.8f);
    // South is let go before Start goes down, and Start before Escape is pressed, so each step
    // shows the effect of one control.
    session.input.gamepadButton(3, GamepadButton::South, false);
    session.input.gamepadButton(3, GamepadButton::Start, true);
    session.frames(2);
    EXPECT_TRUE(pageUp("PausePage"));
    session.input.gamepadButton(3, GamepadButton::Start, false);
    session.frames(2);
    press("Escape");
    EXPECT_FALSE(pageUp("PausePage"));
}

TEST_F(DrivingKeys, NoKeyOpensAPageOverTheWinPage) {
    // Calls the win directly, which spares the drive to the goal. The assertion on WinPage
    // matters, since without that page the key presses would prove nothing.
    GameManager::instance().doWinAction();
    session.frames(5);
    ASSERT_TRUE(pageUp("WinPage"));
    press("P");
    press("M");
    EXPECT_TRUE(pageUp("WinPage"));
    EXPECT_FALSE(pageUp("PausePage"));
    EXPECT_FALSE(pageUp("WorldMap"));
}

} // namespace
} // namespace hb::test
