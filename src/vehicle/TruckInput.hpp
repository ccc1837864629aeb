#pragma once

#include "controls/SteeringWheel.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"
#include "platform/kit/CameraSwitcher.hpp"
#include "platform/ui/Image.hpp"
#include "vehicle/TruckController.hpp"

namespace hb {

// Drives the player's truck straight from on-screen arrows and pedals, the on-screen steering wheel or
// the tilt of the device, by the layout stored under "Controll": 0 arrows, 1 steering wheel, 2 tilt.
class TruckInput : public Behaviour {
    HB_BEHAVIOUR(TruckInput, Behaviour)

public:
    static constexpr const char* layoutKey = "Controll";

    HB_FIELD(bool, isMobile_EditorOnly, false);
    HB_FIELD(Handle<SteeringWheel>, SW, {});
    HB_FIELD(float, BrakeInput, 0, Range{0, 1}); // handed to the truck; nothing here changes it
    HB_FIELD(Handle<ui::Image>, ReverseTarget, {});
    HB_FIELD(Handle<GameObject>, helperArrow, {});
    HB_FIELD(Handle<GameObject>, arrowControlls, {});
    HB_FIELD(Handle<GameObject>, steeringWheelControll, {});
    HB_FIELD(float, accelSensibility, 10, Range{0, 100});
    HB_FIELD(float, accelSmooth, 0.5f, Range{0.001, 10}, Unit{"s"});

    // Running state; not saved.
    Handle<TruckController> truckController; // found at start
    Handle<AudioSource> reverseAlarm;        // the truck's, taken at start
    float SteerInput = 0;                    // -1 left .. 1 right
    float ThrottleInput = 0;                 // 1 forward, -1 backwards or braking, 0 released

    void Throttle();
    void Brake();
    void Throttle_Brake_Ralease();
    void Steer(bool left);
    void SteerRelease();
    // Takes the device's present tilt as level.
    void ResetAxes();
    void ToggleHelper();
    void ToggleReverse();
    void ChangeCamera();

    bool started() const { return started_; }
    int controllType() const { return controllType_; }

    void start() override;
    void update() override;

private:
    Routine startUp();
    void chooseLayout();

    Handle<CameraSwitcher> camSwitch;
    bool started_ = false;
    int controllType_ = 0;
    Vec3 zeroAc{0.0f};
    Vec3 curAc{0.0f};
    float GetAxisH = 0;
    bool ReverseGear = false;
};

} // namespace hb
