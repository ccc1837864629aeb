#pragma once

#include "gamecore/Level.hpp"
#include "gamecore/Subscription.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "platform/physics/WheelHit.hpp"
#include "vehicle/Brakes.hpp"
#include "vehicle/CargoBed.hpp"
#include "vehicle/Gearbox.hpp"
#include "vehicle/Speed.hpp"
#include "vehicle/Steering.hpp"
#include "vehicle/TruckEffects.hpp"
#include "vehicle/TruckEngine.hpp"

#include <string>
#include <vector>

namespace hb {

class TrailerController;

// The truck: turns steer, throttle and brake into wheel torques and steering every physics step
// through its parts (engine, gearbox, steering, brakes), runs the automatic gearbox, reports speed and
// revs, rights a stuck truck, and sets up its lights and effects and the cargo in its bed. Each part
// keeps its tuning, which the truck's data file sets at the truck's own level, and its running state.
class TruckController : public Behaviour {
    HB_BEHAVIOUR(TruckController, Behaviour)

public:
    // The last inputs handed over by Move (or written straight by the touch adapter).
    struct Inputs {
        float steer = 0;    // -1 left .. 1 right
        float throttle = 0; // -1 backwards .. 1 forward
        float brake = 0;    // 0..1
    };

    HB_FIELD(bool, canControl, false); // inputs are taken only while set; the finish clears it
    HB_FIELD(bool, hasTrailer, false);
    HB_FIELD(std::vector<Handle<WheelCollider>>, Wheel_Colliders,
             {});                                            // the front (steered, braked) wheels first
    HB_FIELD(Handle<WheelCollider>, extra_Rear_Left_WC, {}); // optional extra rear axle
    HB_FIELD(Handle<WheelCollider>, extra_Rear_Right_WC, {});
    HB_FIELD(std::vector<Handle<Transform>>, Wheel_Transforms, {}); // entry i follows Wheel_Colliders[i]
    HB_FIELD(Handle<GameObject>, extra_Rear_Left_T, {});
    HB_FIELD(Handle<GameObject>, extra_Rear_Right_T, {});
    HB_FIELD(int, forwardWheelCount, 2, Range{0, 16});
    HB_FIELD(float, cameraHeight, 0, Unit{"m"});
    HB_FIELD(float, cameraHeightTrailer, 0, Unit{"m"});
    HB_FIELD(float, cameraDistance, 0, Unit{"m"});
    HB_FIELD(float, cameraDistanceTrailer, 0, Unit{"m"});
    HB_FIELD(MilesPerHour, MaxSpeed, MilesPerHour{140},
             Range{1, 400}); // the speed limit and the gear bands' scale
    HB_FIELD(MilesPerHour, MaxReverseSpeed, MilesPerHour{8},
             Range{1, 100}); // backwards a truck crawls: the motor lets go towards this speed
    HB_FIELD(Handle<AudioSource>, reverseAlram, {}); // the touch adapter takes it over
    HB_FIELD(Handle<Transform>, centerOfMass, {});   // its local position becomes the body's centre of mass
    HB_FIELDS_OF(engine.tuning);
    HB_FIELDS_OF(gearbox.tuning);
    HB_FIELDS_OF(steering.tuning);
    HB_FIELDS_OF(brakes.tuning);
    HB_FIELDS_OF(effects.tuning);
    HB_FIELDS_OF(cargoBed.tuning);

    TruckEngine engine;
    Gearbox gearbox;
    Steering steering;
    Brakes brakes;
    TruckEffects effects;
    CargoBed cargoBed;

    // Running state, measured every frame and at each ground check; never saved.
    MilesPerHour CurrentSpeed;
    bool reversing = false;         // not moving forward; standing still counts
    bool isGrounded = false;        // the first front wheel touched the ground at the last ground check
    std::string currentGroundLayer; // under the first front wheel at the last check that found ground

    static float CurveFactor(float factor);
    static float ULerp(float from, float to, float value);

    void Move(float steer, float throttle, float brake);
    // Rights a stuck truck and lifts it by one unit, only while it is slow and not rising. The lift does
    // not depend on refreshValue.
    void refreshTruck(float refreshValue);
    // Brake-light strength: every back light's intensity, and the glow of their surface.
    void setBackLights(float lightIntensity, float glow);

    void enableItems(int itemIndex);
    void deleteCurrentItems();
    int getItemsCurrentCount() const { return cargoBed.state.load.itemsCurrentCount(); }
    const CargoLoad& cargo() const { return cargoBed.state.load; }
    float initialWeight() const { return cargoBed.state.initialWeight; }

    void Engine();
    void CalculateRevs();
    void CalculateGearFactor();
    void wheelAlign();
    void smokeEffect();
    void groundCheck();
    Routine GearChanging();

    const Inputs& inputs() const { return inputs_; }
    Inputs& inputs() { return inputs_; }

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    static const Level* currentLevel();
    void mute();
    void setEngineVolume(float volume);
    void playGearChange();
    TrailerController* activeTrailer() const;
    // The share of the motor's torque left at this speed: all of it except when reversing near the limit.
    float reverseTorqueShare(MilesPerHour speed) const;

    Handle<Rigidbody> rigid;
    Handle<TruckSound> audioTruck;
    Inputs inputs_;
    Vec3 velocity{0.0f};
    Vec3 localVel{0.0f};
    WheelHit wHit;
    std::vector<Subscription> reactions_;
};

} // namespace hb
