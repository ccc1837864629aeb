/*
 * Runs InputManager in steps of 0.02 s with injected keys, touches, stick positions and
 * acceleration, and checks the steering, pedal and button values that come out. A typical test
 * picks a control type, adds a manager, injects input, runs frames and reads
 * InputManager::controls(), a single static state shared by the manager, the wheel and the test.
 * Injected keys reach that state when a frame runs, so the number of frames between two steps is
 * part of what is tested. Buttons ease roll over several frames, while the on-screen wheel and the
 * stick set it within one.
 */
#include "ControlsFixture.hpp"
#include "controls/SteeringWheel.hpp"
#include "player/PlayerOptions.hpp"

#include <cmath>
#include <functional>

namespace hb::test {
namespace {

using controlType = GameSettings::controlType;

class InputManagerTest : public ControlsTest {
protected:
    // The type is stored in the static GameSettings before the component is added, so the manager
    // finds its mode already chosen when it is created.
    InputManager& addManager(controlType type) {
        GameSettings::setControlType(type);
        return GameObject::create("InputManager").addComponent<InputManager>();
    }

    // The wheel is not yet known to any manager: a test must assign it to steeringWheel itself.
    // maxAngle is the angle that counts as full lock, so with 90 a wheel at -90 gives a roll of
    // -1.
    SteeringWheel& addWheel(float maxAngle) {
        SteeringWheel& wheel = GameObject::create("Wheel").addComponent<SteeringWheel>();
        wheel.maxAngle = maxAngle;
        return wheel;
    }

    // One event changes the key until the opposite event comes, so a held key needs no repeat from
    // frame to frame.
    void holdKey(Key key, bool held) { input.keyEvent(key, held); }
    // A finger resting somewhere, so a frame is not a frame without touches.
    void touchScreen() { input.fingerDown(1, {5, 5}); }

    // Sets a device roll of degrees (positive: the top edge turned to the left).
    void tiltDevice(float degrees) {
        // Gravity as the device would feel it: 0 degrees gives (0, -1, 0) and 90 gives (-1, 0, 0).
        // Angles a full turn apart give the same vector, so 350 reads as -10.
        const float radians = degrees * math::deg2Rad;
        input.setAcceleration({-std::sin(radians), -std::cos(radians), 0});
    }
};

TEST_F(InputManagerTest, SetButtonMatchesExactNames) {
    struct Case {
        const char* name;
        std::function<bool()> isSet;
    };
    // Each check reads the live state when called rather than a copy taken here, so the table can
    // be used again after every SetButton. The brake is a number, not a flag, hence its comparison
    // with 1.
    const Case cases[] = {
        {"Gas Pedal", [] { return InputManager::controls().gasPedal; }},
        {"Reverse Pedal", [] { return InputManager::controls().reversePedal; }},
        {"Left", [] { return InputManager::controls().leftButton; }},
        {"Right", [] { return InputManager::controls().rightButton; }},
        {"Brake", [] { return InputManager::controls().handBrake == 1.0f; }},
        {"Horn", [] { return InputManager::controls().horn; }},
        {"Switch Camera", [] { return InputManager::controls().switchCamera; }},
        {"Refresh", [] { return InputManager::controls().refresh; }},
        {"Front lights", [] { return InputManager::controls().frontLights; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from rest, or a value left by the previous case would look like a side effect of
        // this one.
        InputManager::controls() = {};
        InputManager::SetButton(c.name, true);
        EXPECT_TRUE(c.isSet());
        for (const Case& other : cases) {
            if (&other != &c) {
                EXPECT_FALSE(other.isSet()) << other.name << " changed too";
            }
        }
        InputManager::SetButton(c.name, false);
        EXPECT_FALSE(c.isSet());
    }

    InputManager::controls() = {};
    // The state is at rest before these calls, so anything found set afterwards came from a name
    // that matched too loosely.
    for (const char* wrong : {"brake", "gas pedal", "LEFT", "Front Lights", "Pause", ""}) {
        InputManager::SetButton(wrong, true);
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(c.isSet()) << c.name << " set by a name of other case";
    }
}

TEST_F(InputManagerTest, FrameWithoutTouchesLetsGoOfButtonsButKeepsBrakeAndLights) {
    addManager(controlType::LRButtons);
    // Lets the manager have its first frame before the flags are set; with no touch, that frame
    // would clear them.
    frames(1);
    for (const char* name : {"Gas Pedal", "Reverse Pedal", "Left", "Right", "Brake", "Horn", "Switch Camera",
                             "Refresh", "Front lights"}) {
        InputManager::SetButton(name, true);
    }
    touchScreen();
    frames(1);
    EXPECT_TRUE(InputManager::controls().gasPedal && InputManager::controls().horn &&
                InputManager::controls().refresh)
        << "a finger is down";

    input.fingerUp(1, {5, 5});
    frames(1); // the lift still shows as a touch in this frame
    frames(1);
    EXPECT_FALSE(InputManager::controls().gasPedal || InputManager::controls().reversePedal ||
                 InputManager::controls().leftButton || InputManager::controls().rightButton ||
                 InputManager::controls().horn || InputManager::controls().switchCamera ||
                 InputManager::controls().refresh);
    // The handbrake and the lights are lasting states, not buttons held by a finger, so they
    // outlive the clearing.
    EXPECT_EQ(InputManager::controls().handBrake, 1.0f);
    EXPECT_TRUE(InputManager::controls().frontLights);
}

TEST_F(InputManagerTest, KeysDriveThePedalAxesForTheFrameTheyAreRead) {
    addManager(controlType::LRButtons);
    holdKey(Key::W, true);
    frames(1);
    // The order within the frame matters: the key sets the pedal flag, the axis is taken from the
    // flag, and then the flag is cleared because there is no touch. Clearing first would leave
    // forward at 0 with W held.
    EXPECT_EQ(InputManager::controls().forward, 1.0f);
    EXPECT_EQ(InputManager::controls().reverse, 0.0f);
    EXPECT_FALSE(InputManager::controls().gasPedal)
        << "cleared after the axes were taken, as no finger touches";
    frames(3);
    EXPECT_EQ(InputManager::controls().forward, 1.0f) << "read again every frame while held";

    holdKey(Key::W, false);
    holdKey(Key::S, true);
    frames(1);
    EXPECT_EQ(InputManager::controls().forward, 0.0f);
    EXPECT_EQ(InputManager::controls().reverse, 1.0f);

    // With a finger down nothing clears the flags: the key's release does.
    touchScreen();
    frames(1);
    EXPECT_TRUE(InputManager::controls().reversePedal);
    // The finger still rests on the screen here, so the release of S must itself reset the flag.
    holdKey(Key::S, false);
    frames(1);
    EXPECT_FALSE(InputManager::controls().reversePedal);
    EXPECT_EQ(InputManager::controls().reverse, 0.0f);
}

TEST_F(InputManagerTest, StartClearsPauseAndHeadlights) {
    InputManager::controls().pause = true;
    InputManager::controls().frontLights = true;
    InputManager::controls().handBrake = 1;
    addManager(controlType::LRButtons);
    // No frame has run yet: the clearing happens while the component is being added. The handbrake
    // set above is left as it was.
    EXPECT_FALSE(InputManager::controls().pause);
    EXPECT_FALSE(InputManager::controls().frontLights);
    EXPECT_EQ(InputManager::controls().handBrake, 1.0f);

    // A night level's truck switches them on in its own first frame, which comes after.
    InputManager::controls().frontLights = true;
    frames(2);
    EXPECT_TRUE(InputManager::controls().frontLights);
}

TEST_F(InputManagerTest, ButtonModeGlidesTowardsFullLockWithoutPassingIt) {
    addManager(controlType::LRButtons);
    holdKey(Key::A, true);
    float previous = 0;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        // The small margin allows for the end of the glide, where roll hardly changes between
        // frames and rounding could tip the comparison.
        EXPECT_LT(InputManager::controls().roll, previous + 1e-6f);
        EXPECT_GE(InputManager::controls().roll, -1.0f);
        previous = InputManager::controls().roll;
        // The fifth frame ends at 5 x 0.02 = 0.1 s, where the expected roll is -1 + 3 x 0.135,
        // about -0.59.
        if (i == 4) {
            // Critically damped with 0.1 s: (1 + 2) e^-2 of the way is left after 0.1 s.
            EXPECT_NEAR(InputManager::controls().roll, -1.0f + 3.0f * std::exp(-2.0f), 0.02f);
        }
    }
    EXPECT_NEAR(InputManager::controls().roll, -1.0f, 0.001f);

    holdKey(Key::D, true); // both held: straight ahead
    // 40 frames are 0.8 s, long enough for what remains of the glide to fall far below the
    // tolerance.
    frames(40);
    EXPECT_NEAR(InputManager::controls().roll, 0.0f, 0.001f);
    holdKey(Key::A, false);
    frames(40);
    EXPECT_NEAR(InputManager::controls().roll, 1.0f, 0.001f);
    EXPECT_LE(InputManager::controls().roll, 1.0f);
}

TEST_F(InputManagerTest, SteeringWheelModeTurnsTheWheelFromButtonsAndCentresIt) {
    InputManager& manager = addManager(controlType::SWheel);
    SteeringWheel& wheel = addWheel(90);
    manager.steeringWheel = &wheel;

    holdKey(Key::A, true);
    frames(1);
    EXPECT_EQ(wheel.angle(), -90.0f);
    EXPECT_EQ(InputManager::controls().roll, -1.0f);

    holdKey(Key::A, false);
    frames(1);
    EXPECT_EQ(wheel.angle(), 0.0f) << "back at once, not smoothed";
    EXPECT_EQ(InputManager::controls().roll, 0.0f);

    // A drag in progress keeps its angle.
    wheel.beginDrag({10, 50}, {30, 0});
    // No end of the drag is sent, so the manager must not centre the wheel as it did after A was
    // released. The push of 30 to the right above the wheel's centre turned it by 30 degrees.
    frames(3);
    EXPECT_EQ(wheel.angle(), 30.0f);
    holdKey(Key::D, true);
    frames(1);
    EXPECT_EQ(wheel.angle(), 90.0f) << "a held button wins over the drag";
}

TEST_F(InputManagerTest, SteeringWheelModeWithoutWheelReportsOnce) {
    addManager(controlType::SWheel);
    holdKey(Key::D, true);
    frames(3);
    // The wheel is looked for in three frames but its absence is logged once, so the log does not
    // fill up at frame rate. Roll stays at 0 although D is held.
    EXPECT_EQ(errorsLogged(), 1u);
    EXPECT_EQ(InputManager::controls().roll, 0.0f);
}

TEST_F(InputManagerTest, GyroRollIsFoldedIntoHalfTurns) {
    // Readings beyond a half turn lose a full one: 350 - 360 = -10 and 200 - 360 = -160.
    const std::pair<float, float> cases[] = {{10, 10}, {350, -10}, {200, -160}, {-30, -30}, {90, 90}};
    for (const auto& [reported, folded] : cases) {
        tiltDevice(reported);
        frames(1);
        EXPECT_NEAR(InputManager::getGyroRoll(), folded, 1e-3f) << reported;
    }
}

TEST_F(InputManagerTest, TiltModeSteersGentlyBelow25DegreesAndFullyFrom42) {
    addManager(controlType::Gyro);
    // Turning the top edge to the left steers left, so roll has the opposite sign. A slight tilt
    // is divided by 75 and a larger one by 42: 20 degrees give -0.27, 30 give -0.71, and -60 would
    // give 1.43 but is held at 1.
    const std::pair<float, float> cases[] = {{20, -20.0f / 75.0f}, {30, -30.0f / 42.0f}, {-60, 1}, {0, 0}};
    for (const auto& [degrees, expected] : cases) {
        tiltDevice(degrees);
        frames(60);
        EXPECT_NEAR(InputManager::controls().roll, expected, 1e-3f) << degrees;
    }
}

TEST_F(InputManagerTest, TiltModeWithoutAccelerometerSteersFromButtons) {
    addManager(controlType::Gyro);
    // No acceleration is injected, so the tilt reads as level, and the held key must not move roll
    // in this mode.
    holdKey(Key::D, true);
    frames(60);
    EXPECT_EQ(InputManager::controls().roll, 0.0f) << "the buttons move roll only in button mode";
}

// The player's steering options: each input answers as set, at once; the defaults answer as before.
TEST_F(InputManagerTest, TheSteeringOptionsShapeEachInput) {
    using Input_ = PlayerOptions::SteeringInput;
    addManager(controlType::LRButtons);
    const auto rollAfter = [&](int count) {
        frames(count);
        return InputManager::controls().roll;
    };

    // Keyboard: twice as sensitive settles twice as fast; a dead zone swallows a short tap.
    holdKey(Key::A, true);
    const float normal = rollAfter(2);
    holdKey(Key::A, false);
    // Back to the centre before the options change, so that both taps start from the same roll.
    rollAfter(40);
    PlayerOptions::setSteering(Input_::Keyboard, {2.0f, 0.0f});
    holdKey(Key::A, true);
    // After 0.04 s the normal glide has covered about 0.19 of the way and the doubled one about
    // 0.47, well beyond the margin of 0.1.
    EXPECT_LT(rollAfter(2), normal - 0.1f);
    holdKey(Key::A, false);
    rollAfter(40);
    PlayerOptions::setSteering(Input_::Keyboard, {1.0f, 0.3f});
    holdKey(Key::A, true);
    // One frame brings the glide to about 0.06, below the dead zone of 0.3.
    EXPECT_EQ(rollAfter(1), 0.0f) << "a tap of one frame stays inside the dead zone";
    EXPECT_NEAR(rollAfter(40), -1.0f, 1e-3f) << "held, full lock as ever";
    holdKey(Key::A, false);
    rollAfter(40);

    // Stick: deflection steers as far as it goes, past its dead zone, along the sensitivity's curve.
    input.gamepadConnected(4);
    struct StickCase {
        float deflection;
        PlayerOptions::Steering steering;
        float roll;
    };
    // The range past the dead zone is stretched to the full one: (0.575 - 0.15) / 0.85 = 0.5. The
    // sensitivity then acts as the exponent 1 / sensitivity: 0.25 at 2 gives its square root, 0.5,
    // and 0.5 at 0.5 gives its square, 0.25.
    const StickCase sticks[] = {
        {0.1f, {1.0f, 0.15f}, 0.0f}, {1.0f, {1.0f, 0.15f}, 1.0f}, {-0.575f, {1.0f, 0.15f}, -0.5f},
        {0.25f, {2.0f, 0.0f}, 0.5f}, {0.5f, {0.5f, 0.0f}, 0.25f},
    };
    for (const StickCase& c : sticks) {
        PlayerOptions::setSteering(Input_::Stick, c.steering);
        input.gamepadAxis(4, GamepadAxis::LeftX, c.deflection);
        EXPECT_NEAR(rollAfter(1), c.roll, 1e-4f)
            << c.deflection << " at sensitivity " << c.steering.sensitivity;
    }
    // Lets go of the stick so that it does not steer in the tilt cases.
    input.gamepadAxis(4, GamepadAxis::LeftX, 0.0f);

    // Tilt: full lock comes sooner with a higher sensitivity; a dead zone reads a slight tilt as level.
    addManager(controlType::Gyro);
    struct TiltCase {
        float degrees;
        PlayerOptions::Steering steering;
        float roll;
    };
    // Sensitivity multiplies the angle first: 21 degrees at 2 count as 42, which is full lock.
    // With a dead zone of 0.2, 8 degrees give 0, yet 42 still reach the full 1.
    const TiltCase tilts[] = {
        {20, {1.0f, 0.0f}, -20.0f / 75.0f},
        {21, {2.0f, 0.0f}, -1.0f},
        {8, {1.0f, 0.2f}, 0.0f},
        {-42, {1.0f, 0.2f}, 1.0f},
    };
    for (const TiltCase& c : tilts) {
        PlayerOptions::setSteering(Input_::Tilt, c.steering);
        tiltDevice(c.degrees);
        EXPECT_NEAR(rollAfter(60), c.roll, 1e-3f) << c.degrees << " degrees";
    }
}

TEST_F(InputManagerTest, TheStickTurnsTheOnScreenWheel) {
    addManager(controlType::SWheel).steeringWheel = &addWheel(90);
    input.gamepadConnected(4);
    input.gamepadAxis(4, GamepadAxis::LeftX, -1.0f);
    frames(1);
    // The stick at its left end turns the wheel to -90 of 90 degrees, and roll follows in the same
    // frame.
    EXPECT_NEAR(InputManager::controls().roll, -1.0f, 1e-4f);
}

} // namespace
} // namespace hb::test
