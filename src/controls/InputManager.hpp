#pragma once

#include "controls/SteeringWheel.hpp"
#include "gamecore/ControlState.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

#include <optional>
#include <string_view>

namespace hb {

// The shared control state of a level. Every input source writes its flags (on-screen buttons and
// pedals, the wheel, the keyboard, the tilt sensor); the level scene's controller reads them every
// frame. The one component in the level scene turns the flags into the pedal axes and the steering
// axis for the chosen control type.
class InputManager : public Behaviour {
    HB_BEHAVIOUR(InputManager, Behaviour)

public:
    // The control state of the run, in the game core.
    static ControlState& controls();

    // Sets the flag of the on-screen control of that exact name; other names are ignored.
    static void SetButton(std::string_view name, bool value);
    // The flag of the on-screen control of that exact name; nothing for other names.
    static std::optional<bool> buttonValue(std::string_view name);
    // Lets go of every held and momentary button; the brake, the headlights and the axes stay.
    static void refreshButtonValues();
    // The device's roll in degrees, -180..180.
    static float getGyroRoll();

    // The keys (and gamepad buttons) bound to gas, reverse, left and right: W, S, A, D unless the
    // player chose others.
    void doKeyboardInput();
    // The keys (and gamepad buttons) of the truck's other controls: brake and horn while held, the
    // headlights switched at each press, the camera and the reset asked for once per press.
    void doActionKeys();

    void awake() override;
    void update() override;

    HB_FIELD(Handle<SteeringWheel>, steeringWheel, {}); // required in steering-wheel mode

private:
    // To the stick's angle, else a button's end, else (not dragged) back to the middle.
    void turnWheel(float stick);

    float rollVelocity = 0;
    float mRoll = 0;
    float smoothedRoll = 0; // roll before the keyboard's dead zone
    bool reportedMissingWheel = false;
    bool cameraAskedByKey = false; // the key set the request last frame, so this one takes it back
    bool resetAskedByKey = false;
};

} // namespace hb
