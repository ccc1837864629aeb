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
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "vehicle/CargoLoad.hpp"

#include <string>
#include <vector>

namespace hb {

class TrailerController;

// The truck's drivetrain and its cargo: turns steer, throttle and brake into wheel torques every
// physics step, runs the automatic gearbox, reports speed and revs, rights a stuck truck, switches
// smoke and dust, sets up its lights, and loads, counts and loses the cargo in its bed.
class TruckController : public Behaviour {
    HB_BEHAVIOUR(TruckController, Behaviour)

public:
    // The last inputs handed over by Move (or written straight by the touch adapter).
    struct Inputs {
        float steer = 0;    // -1 left .. 1 right
        float throttle = 0; // -1 backwards .. 1 forward
        float brake = 0;    // 0..1
    };

    bool canControl = false;
    bool hasTrailer = false;
    std::vector<Handle<WheelCollider>> Wheel_Colliders; // the front (steered, braked) wheels first
    Handle<WheelCollider> extra_Rear_Left_WC;
    Handle<WheelCollider> extra_Rear_Right_WC;
    std::vector<Handle<Transform>> Wheel_Transforms; // entry i follows Wheel_Colliders[i]
    Handle<GameObject> extra_Rear_Left_T;
    Handle<GameObject> extra_Rear_Right_T;
    int forwardWheelCount = 2;
    float cameraHeight = 0;
    float cameraHeightTrailer = 0;
    float cameraDistance = 0;
    float cameraDistanceTrailer = 0;
    float MaxSpeed = 140; // mph
    int numberOfGears = 20;
    float GearShiftDelay = 0.3f;
    int currentGear = 0;
    float Revs = 0; // 0..1
    std::vector<Handle<Light>> backLights;
    Handle<GameObject> frontLight;          // carries the headlight projector
    Handle<MeshRenderer> backLightMaterial; // the brake lights' glowing surface
    Handle<Transform> SteeringWheelTransform;
    float CurrentSpeed = 0; // mph
    Handle<AudioSource> reverseAlram;
    float motorPower = 1000;
    float brakePower = 400;
    float maxSteer = 25;
    float minSteer = 7;
    Handle<Transform> centerOfMass;
    Handle<ParticleSystem> smoke;
    Handle<ParticleSystem> smokeExtra;
    Handle<ParticleSystem> roadParticle;
    Handle<ParticleSystem> trailerRoadParticle;
    float smokeSpeedLimit = 20; // mph
    std::vector<float> gearRatio{1.0f};
    // The dust trail's emission switch, taken over when the trailer breaks away.
    Handle<ParticleSystem> roadEffectEmission;
    bool reversing = false; // not moving forward; standing still counts
    bool isGrounded = false;
    std::vector<Handle<Transform>> itemsList; // cargo templates, by cargo index
    std::string tagName = "Item";
    std::string currentGroundLayer;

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
    int getItemsCurrentCount() const { return cargo_.itemsCurrentCount(); }
    const CargoLoad& cargo() const { return cargo_; }
    float initialWeight() const { return initialWeight_; }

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
    void onDestroy() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    static const Level* currentLevel();
    void mute();
    void setSmoke(bool emitting);
    void setupLights();
    void setEngineVolume(float volume);
    void playGearChange();
    TrailerController* activeTrailer() const;

    float GearFactor = 0;
    Handle<Rigidbody> rigid;
    Handle<TruckSound> audioTruck;
    Inputs inputs_;
    Vec3 velocity{0.0f};
    Vec3 localVel{0.0f};
    WheelHit wHit;
    CargoLoad cargo_;
    float initialWeight_ = 0;
    std::vector<Subscription> reactions_;
};

} // namespace hb
