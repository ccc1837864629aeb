#include "vehicle/TruckController.hpp"

#include "controls/InputManager.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Projector.hpp"
#include "vehicle/DrivetrainRules.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/WheelMesh.hpp"

#include <algorithm>

namespace hb {

namespace {

constexpr const char* nightCityScene = "night city";
constexpr const char* waterLayer = "Water";
constexpr const char* waterReason = "Failed";
constexpr float gearboxPassSeconds = 0.1f;
// The engine note dips while the gears change.
constexpr float downshiftEngineVolume = 0.7f;
constexpr float upshiftEngineVolume = 0.3f;
constexpr float fullEngineVolume = 1.0f;
constexpr float effectsIntervalSeconds = 2.0f;
constexpr float dayHeadlightReach = 16.0f;
constexpr float refreshMaxSpeedMph = 10.0f;
constexpr float refreshMaxRiseSpeed = 0.5f;
constexpr float steeringWheelTurn = -6.0f; // the cab's wheel turns six times the road wheels' angle

void setObjectActive(const Handle<ParticleSystem>& particles, bool active) {
    if (particles && particles->gameObject().activeSelf() != active) {
        particles->gameObject().setActive(active);
    }
}

} // namespace

HB_DEFINE_BEHAVIOUR(TruckController) {
    type.method("enableItems", &TruckController::enableItems)
        .method("deleteCurrentItems", &TruckController::deleteCurrentItems)
        .method("refreshTruck", &TruckController::refreshTruck)
        .method("groundCheck", &TruckController::groundCheck)
        .method("smokeEffect", &TruckController::smokeEffect);
    type.field("canControl", &TruckController::canControl)
        .field("hasTrailer", &TruckController::hasTrailer)
        .field("Wheel_Colliders", &TruckController::Wheel_Colliders)
        .field("extra_Rear_Left_WC", &TruckController::extra_Rear_Left_WC)
        .field("extra_Rear_Right_WC", &TruckController::extra_Rear_Right_WC)
        .field("Wheel_Transforms", &TruckController::Wheel_Transforms)
        .field("extra_Rear_Left_T", &TruckController::extra_Rear_Left_T)
        .field("extra_Rear_Right_T", &TruckController::extra_Rear_Right_T)
        .field("forwardWheelCount", &TruckController::forwardWheelCount)
        .range(0, 16)
        .field("cameraHeight", &TruckController::cameraHeight)
        .unit("m")
        .field("cameraHeightTrailer", &TruckController::cameraHeightTrailer)
        .unit("m")
        .field("cameraDistance", &TruckController::cameraDistance)
        .unit("m")
        .field("cameraDistanceTrailer", &TruckController::cameraDistanceTrailer)
        .unit("m")
        .field("MaxSpeed", &TruckController::MaxSpeed)
        .range(1, 400)
        .unit("mph")
        .field("numberOfGears", &TruckController::numberOfGears)
        .range(1, 40)
        .field("GearShiftDelay", &TruckController::GearShiftDelay)
        .range(0, 5)
        .unit("s")
        .field("currentGear", &TruckController::currentGear)
        .field("Revs", &TruckController::Revs)
        .range(0, 1)
        .field("frontLight", &TruckController::frontLight)
        .field("SteeringWheelTransform", &TruckController::SteeringWheelTransform)
        .field("CurrentSpeed", &TruckController::CurrentSpeed)
        .unit("mph")
        .field("backLights", &TruckController::backLights)
        .field("backLightMaterial", &TruckController::backLightMaterial)
        .field("reverseAlram", &TruckController::reverseAlram)
        .field("motorPower", &TruckController::motorPower)
        .range(0, 100000)
        .unit("N·m")
        .field("brakePower", &TruckController::brakePower)
        .range(0, 1e9)
        .field("maxSteer", &TruckController::maxSteer)
        .range(0, 90)
        .unit("°")
        .field("minSteer", &TruckController::minSteer)
        .range(0, 90)
        .unit("°")
        .field("centerOfMass", &TruckController::centerOfMass)
        .field("smoke", &TruckController::smoke)
        .field("smokeExtra", &TruckController::smokeExtra)
        .field("roadParticle", &TruckController::roadParticle)
        .field("trailerRoadParticle", &TruckController::trailerRoadParticle)
        .field("smokeSpeedLimit", &TruckController::smokeSpeedLimit)
        .unit("mph")
        .field("gearRatio", &TruckController::gearRatio)
        .field("reversing", &TruckController::reversing)
        .field("isGrounded", &TruckController::isGrounded)
        .field("itemsList", &TruckController::itemsList)
        .field("tagName", &TruckController::tagName)
        .field("currentGroundLayer", &TruckController::currentGroundLayer);
}

float TruckController::CurveFactor(float factor) {
    return DrivetrainRules::curveFactor(factor);
}

float TruckController::ULerp(float from, float to, float value) {
    return DrivetrainRules::unclampedLerp(from, to, value);
}

// The level being played; none in a truck's own test.
const Level* TruckController::currentLevel() {
    return GameCore::current().level.currentLevel.get();
}

void TruckController::awake() {
    LevelEvents& events = GameCore::current().events;
    reactions_.push_back(
        events.subscribe<LevelWon>(LevelWon::Step::MuteTruck, [this](const LevelWon&) { mute(); }));
    reactions_.push_back(
        events.subscribe<LevelLost>(LevelLost::Step::MuteTruck, [this](const LevelLost&) { mute(); }));
    reactions_.push_back(events.subscribe<JobDelivered>(JobDelivered::Step::MuteTruck,
                                                        [this](const JobDelivered&) { mute(); }));
    reactions_.push_back(events.subscribe<JobTaken>(
        JobTaken::Step::Cargo, [this](const JobTaken& taken) { enableItems(taken.itemId); }));
    reactions_.push_back(events.subscribe<JobDelivered>(
        JobDelivered::Step::Cargo, [this](const JobDelivered&) { deleteCurrentItems(); }));
    reactions_.push_back(events.subscribe<JobFailed>(JobFailed::Step::Cargo,
                                                     [this](const JobFailed&) { deleteCurrentItems(); }));
}

void TruckController::onDestroy() {
    reactions_.clear();
}

void TruckController::mute() {
    if (TruckSound* sound = getComponent<TruckSound>()) {
        sound->muteSounds();
    }
}

void TruckController::start() {
    audioTruck = getComponent<TruckSound>();
    rigid = getComponent<Rigidbody>();
    if (rigid) {
        if (centerOfMass) {
            rigid->setCenterOfMass(centerOfMass->localPosition());
        }
        initialWeight_ = rigid->mass;
    }
    startRoutine(GearChanging());
    setBackLights(0.0f, 0.0f);
    setSmoke(false);
    const Level* level = currentLevel();
    enableItems(level != nullptr ? level->itemIndex : -1);
    if (roadParticle) {
        roadParticle->gameObject().setActive(false);
    }
    if (trailerRoadParticle) {
        trailerRoadParticle->gameObject().setActive(false);
    }
    setupLights();
    invokeRepeating("groundCheck", 0.0f, effectsIntervalSeconds);
    invokeRepeating("smokeEffect", 0.0f, effectsIntervalSeconds);
}

void TruckController::update() {
    if (SteeringWheelTransform && !Wheel_Colliders.empty() && Wheel_Colliders[0]) {
        const float turn = steeringWheelTurn * Wheel_Colliders[0]->steerAngle;
        SteeringWheelTransform->setRotation(transform().rotation() * math::angleAxis(turn, math::forward));
    }
    if (rigid) {
        velocity = rigid->velocity();
        CurrentSpeed = glm::length(velocity) * DrivetrainRules::metresPerSecondToMph;
        localVel = transform().inverseTransformDirection(velocity);
        reversing = localVel.z <= 0.0f;
    }
    wheelAlign();
    if (audioTruck) {
        audioTruck->setRevs(Revs);
    }
}

void TruckController::Move(float steer, float throttle, float brake) {
    if (!canControl) {
        inputs_.brake *= 0.5f;
        return;
    }
    inputs_.steer = steer;
    if (CurrentSpeed < MaxSpeed) {
        inputs_.throttle = throttle;
    }
    inputs_.brake = brake;
}

void TruckController::fixedUpdate() {
    Engine();
}

void TruckController::Engine() {
    const float base = DrivetrainRules::driveTorqueBase(motorPower, currentGroundLayer);
    const float stepLength = Time::deltaTime();
    const float speed = rigid ? glm::length(rigid->velocity()) : 0.0f;
    const float steerAngle =
        DrivetrainRules::steerAngle(stepLength, inputs_.steer, speed, MaxSpeed, minSteer, maxSteer);
    const float frontBrake = DrivetrainRules::frontBrakeTorque(inputs_.brake, brakePower);
    const bool braking = inputs_.brake > 0.0f;
    for (std::size_t i = 0; i < Wheel_Colliders.size(); ++i) {
        WheelCollider* wheel = Wheel_Colliders[i].get();
        if (wheel == nullptr) {
            continue;
        }
        const bool front = static_cast<int>(i) < forwardWheelCount;
        if (front) {
            wheel->steerAngle = steerAngle;
            wheel->motorTorque = 0.0f;
            wheel->brakeTorque = braking ? frontBrake : 0.0f;
        } else {
            wheel->motorTorque = braking ? 0.0f
                                         : DrivetrainRules::drivenWheelTorque(
                                               base, inputs_.throttle, reversing, gearRatio, currentGear);
            wheel->brakeTorque = 0.0f;
        }
    }
    CalculateRevs();
}

void TruckController::CalculateRevs() {
    CalculateGearFactor();
    Revs = DrivetrainRules::revs(GearFactor, currentGear, numberOfGears);
}

void TruckController::CalculateGearFactor() {
    const float target =
        DrivetrainRules::gearFactorTarget(CurrentSpeed, MaxSpeed, currentGear, numberOfGears);
    GearFactor = DrivetrainRules::nextGearFactor(GearFactor, target, Time::deltaTime());
}

void TruckController::wheelAlign() {
    const std::size_t count = std::min(Wheel_Transforms.size(), Wheel_Colliders.size());
    for (std::size_t i = 0; i < count; ++i) {
        alignWheelMesh(Wheel_Colliders[i].get(), Wheel_Transforms[i].get());
    }
    if (extra_Rear_Left_T) {
        alignWheelMesh(extra_Rear_Left_WC.get(), &extra_Rear_Left_T->transform());
        if (extra_Rear_Right_T) {
            alignWheelMesh(extra_Rear_Right_WC.get(), &extra_Rear_Right_T->transform());
        }
    }
}

Routine TruckController::GearChanging() {
    while (true) {
        if (reversing) {
            if (isGrounded) {
                currentGear = 0;
            }
        } else if (isGrounded) {
            switch (DrivetrainRules::gearShift(CurrentSpeed, MaxSpeed, currentGear, numberOfGears)) {
            case DrivetrainRules::GearShift::Down:
                setEngineVolume(downshiftEngineVolume);
                playGearChange();
                co_await nextFrame();
                setEngineVolume(fullEngineVolume);
                --currentGear;
                break;
            case DrivetrainRules::GearShift::Up:
                setEngineVolume(upshiftEngineVolume);
                playGearChange();
                co_await seconds(GearShiftDelay);
                setEngineVolume(fullEngineVolume);
                ++currentGear;
                break;
            case DrivetrainRules::GearShift::None:
                break;
            }
        }
        co_await seconds(gearboxPassSeconds);
    }
}

void TruckController::groundCheck() {
    if (Wheel_Colliders.empty() || !Wheel_Colliders[0]) {
        isGrounded = false;
        return;
    }
    if (Wheel_Colliders[0]->getGroundHit(wHit) && wHit.collider) {
        currentGroundLayer = Physics::layerToName(wHit.collider->gameObject().layer());
        isGrounded = true;
    } else {
        isGrounded = false;
    }
}

void TruckController::refreshTruck(float /*refreshValue*/) {
    if (!rigid || CurrentSpeed >= refreshMaxSpeedMph || rigid->velocity().y >= refreshMaxRiseSpeed) {
        return;
    }
    transform().setRotation(math::euler(0.0f, transform().eulerAngles().y, 0.0f));
    transform().setPosition(transform().position() + math::up);
}

void TruckController::enableItems(int itemIndex) {
    cargo_.load(itemsList, itemIndex, gameObject());
    const std::optional<Job>& job = GameCore::current().job.currentJob;
    if (job && rigid) {
        rigid->mass += job->getItemMassPercentage() * initialWeight_;
    }
    if (TrailerController* trailer = activeTrailer()) {
        trailer->enableItems(itemIndex);
    }
}

void TruckController::deleteCurrentItems() {
    cargo_.unload();
    if (rigid) {
        rigid->mass = initialWeight_;
    }
    if (TrailerController* trailer = activeTrailer()) {
        trailer->deleteCurrentItems();
    }
}

void TruckController::onTriggerEnter(Collider& other) {
    if (other.gameObject().layer() == Physics::nameToLayer(waterLayer)) {
        GameCore::current().events.publish(TruckLost{waterReason});
    }
}

void TruckController::onTriggerExit(Collider& other) {
    if (std::optional<float> percent = cargo_.itemLeftVolume(other, tagName)) {
        GameCore::current().events.publish(CargoShareChanged{*percent});
    }
}

void TruckController::smokeEffect() {
    if (CurrentSpeed < smokeSpeedLimit) {
        setSmoke(inputs_.throttle > 0.0f);
        setObjectActive(roadParticle, false);
        return;
    }
    setSmoke(false);
    if (currentGroundLayer == DrivetrainRules::asphaltLayer) {
        setObjectActive(roadParticle, false);
    } else if (const Level* level = currentLevel(); level == nullptr || !level->hasTrailer) {
        setObjectActive(roadParticle, true);
    }
}

void TruckController::setSmoke(bool emitting) {
    for (ParticleSystem* exhaust : {smoke.get(), smokeExtra.get()}) {
        if (exhaust != nullptr && exhaust->emissionEnabled() != emitting) {
            exhaust->setEmissionEnabled(emitting);
        }
    }
}

void TruckController::setupLights() {
    GameObject* headlight = frontLight.get();
    if (headlight == nullptr) {
        return;
    }
    headlight->setActive(true);
    Projector* projector = headlight->getComponent<Projector>();
    if (projector != nullptr) {
        projector->setEnabled(true);
    }
    if (const Level* level = currentLevel(); level == nullptr || level->scene != nightCityScene) {
        if (projector != nullptr) {
            projector->farClipPlane = dayHeadlightReach;
        }
    } else {
        InputManager::controls().frontLights = true;
    }
}

void TruckController::setBackLights(float lightIntensity, float glow) {
    for (const Handle<Light>& light : backLights) {
        if (light) {
            light->intensity = lightIntensity;
        }
    }
    if (MeshRenderer* surface = backLightMaterial.get()) {
        Material& material = surface->sharedMaterial ? *surface->sharedMaterial : surface->material;
        material.setFloat(Material::kIntensity, glow);
    }
}

void TruckController::setEngineVolume(float volume) {
    if (audioTruck) {
        audioTruck->engineSource().setVolume(volume);
    }
}

void TruckController::playGearChange() {
    if (audioTruck) {
        audioTruck->ChangeGear();
    }
}

TrailerController* TruckController::activeTrailer() const {
    // This controller sits on the spawned truck's root, so its own children are the truck's.
    return getComponentInChildren<TrailerController>();
}

} // namespace hb
