#pragma once

#include "controls/SteeringWheel.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

#include <string_view>

namespace hb {

// The shared control state of a level. Every input source writes the class-level flags (on-screen
// buttons and pedals, the wheel, the keyboard, the tilt sensor); the level scene's controller reads
// them every frame. The one component in the level scene turns the flags into the pedal axes and the
// steering axis for the chosen control type.
class InputManager : public Behaviour {
    HB_BEHAVIOUR(InputManager, Behaviour)

public:
    static inline bool gasPedal = false;
    static inline bool reversePedal = false;
    static inline bool leftButton = false;
    static inline bool rightButton = false;
    static inline float handBrake = 0; // 0 or 1
    static inline bool horn = false;
    static inline bool switchCamera = false;
    static inline bool pause = false;
    static inline bool refresh = false;
    static inline bool frontLights = false;
    static inline float roll = 0;    // -1 full left .. +1 full right
    static inline float forward = 0; // 1 while the gas pedal is held
    static inline float reverse = 0; // 1 while the reverse pedal is held

    // Sets the flag of the on-screen control of that exact name; other names are ignored.
    static void SetButton(std::string_view name, bool value);
    // Lets go of every held and momentary button; the brake, the headlights and the axes stay.
    static void refreshButtonValues();
    // The device's roll in degrees, -180..180.
    static float getGyroRoll();
    // Puts every flag and axis back to rest, as a new run of the application starts.
    static void clearControlState();

    // W, S, A, D: gas, reverse, left, right.
    void doKeyboardInput();

    void awake() override;
    void update() override;

    Handle<SteeringWheel> steeringWheel; // required in steering-wheel mode

private:
    void turnWheelFromButtons();

    float rollVelocity = 0;
    float mRoll = 0;
    bool reportedMissingWheel = false;
};

} // namespace hb
