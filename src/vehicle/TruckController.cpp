/*
 * Connects the player's inputs to the truck's parts. Move stores the inputs; update measures speed
 * and direction each frame; fixedUpdate runs Engine, which combines both with the last ground
 * check to set the wheels, then refreshes gear factor and revs. The GearChanging routine runs
 * beside this and is what changes the gear during driving. Level and job events, subscribed in
 * awake, mute the sound and load or clear the cargo. start must record the body's mass before any
 * cargo is loaded, because the cargo's weight is added to and removed from that figure.
 */
#include "vehicle/TruckController.hpp"

#include "controls/InputManager.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/WheelMesh.hpp"

#include <algorithm>

namespace hb {

namespace {

constexpr const char* nightCityScene = "night city";
constexpr const char* waterLayer = "Water";
constexpr const char* waterReason = "Failed";
// The pause between two gearbox passes; a shift adds its own wait on top.
constexpr float gearboxPassSeconds = 0.1f;
// The engine note dips while the gears change.
constexpr float downshiftEngineVolume = 0.7f;
constexpr float upshiftEngineVolume = 0.3f;
constexpr float fullEngineVolume = 1.0f;
constexpr float effectsIntervalSeconds = 2.0f;
constexpr MilesPerHour refreshMaxSpeed{10};
constexpr float refreshMaxRiseSpeed = 0.5f; // m/s

} // namespace

HB_DEFINE_BEHAVIOUR(TruckController) {
    type.method("enableItems", &TruckController::enableItems)
        .method("deleteCurrentItems", &TruckController::deleteCurrentItems)
        .method("refreshTruck", &TruckController::refreshTruck)
        .method("groundCheck", &TruckController::groundCheck)
        .method("smokeEffect", &TruckController::smokeEffect);
}

float TruckController::CurveFactor(float factor) {
    return TruckEngine::curveFactor(factor);
}

float TruckController::ULerp(float from, float to, float value) {
    return TruckEngine::unclampedLerp(from, to, value);
}

// The level being played; none in a truck's own test.
const Level* TruckController::currentLevel() {
    return GameCore::current().level.currentLevel.get();
}

void TruckController::awake() {
    // The handlers capture this, so their subscriptions are kept in reactions_ and dropped in
    // onDestroy. JobDelivered is subscribed twice, at separate steps, once for the sound and once
    // for the cargo.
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
    // Looked up afresh because the events are subscribed in awake, while audioTruck is filled only
    // in start.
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
        // Must come before enableItems below, which adds a share of this weight to the mass;
        // deleteCurrentItems later restores the mass to it.
        cargoBed.state.initialWeight = rigid->mass;
    }
    startRoutine(GearChanging());
    effects.switchOff();
    const Level* level = currentLevel();
    enableItems(level != nullptr ? level->itemIndex : -1);
    // A night level's headlights start on.
    if (effects.setupHeadlight(level != nullptr && level->scene == nightCityScene)) {
        // The control's switch is set to match, so the input state agrees with the lamps that are
        // already lit.
        InputManager::controls().frontLights = true;
        GameCore::current().events.publish(HeadlightsOnAtStart{});
    }
    // The ground state is refreshed only every 2 s, so isGrounded and currentGroundLayer, which
    // the gearbox and the drive torque use, may be that old.
    invokeRepeating("groundCheck", 0.0f, effectsIntervalSeconds);
    invokeRepeating("smokeEffect", 0.0f, effectsIntervalSeconds);
}

void TruckController::update() {
    if (!Wheel_Colliders.empty() && Wheel_Colliders[0]) {
        steering.turnCabWheel(transform(), Wheel_Colliders[0]->steerAngle);
    }
    if (rigid) {
        velocity = rigid->velocity();
        CurrentSpeed = toMilesPerHour(MetresPerSecond{glm::length(velocity)});
        localVel = transform().inverseTransformDirection(velocity);
        // Forward is positive z in the truck's own space. At exactly zero the truck counts as
        // reversing, so a standing truck on the ground is put in gear 0 and pulls away without a
        // gear ratio.
        reversing = localVel.z <= 0.0f;
    }
    wheelAlign();
    if (audioTruck) {
        audioTruck->setRevs(engine.state.Revs);
    }
}

void TruckController::Move(float steer, float throttle, float brake) {
    if (!canControl) {
        // Without control the brake is not cut at once but halves on each call: 1, 0.5, 0.25 and
        // so on.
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
    const float base = engine.driveTorqueBase(currentGroundLayer);
    // Read from the body here, not from CurrentSpeed, which is only as fresh as the last frame.
    const MetresPerSecond speed{rigid ? glm::length(rigid->velocity()) : 0.0f};
    const float steerAngle = steering.angle(Time::deltaTime(), inputs_.steer, speed, MaxSpeed);
    const float frontBrake = brakes.frontTorque(inputs_.brake);
    // Any brake input, however small, cuts the motor torque on the driven wheels.
    const bool braking = inputs_.brake > 0.0f;
    for (std::size_t i = 0; i < Wheel_Colliders.size(); ++i) {
        WheelCollider* wheel = Wheel_Colliders[i].get();
        if (wheel == nullptr) {
            continue;
        }
        // The position in the list decides the role: the first forwardWheelCount wheels steer and
        // brake, the rest drive. An empty entry is skipped but still counts as a position, so the
        // wheels after it keep their roles.
        if (static_cast<int>(i) < forwardWheelCount) {
            wheel->steerAngle = steerAngle;
            wheel->motorTorque = 0.0f;
            wheel->brakeTorque = braking ? frontBrake : 0.0f;
        } else {
            // The throttle's sign passes through, so a negative throttle gives a backward torque.
            // The reverse share fades that torque near the reverse limit and is 1 in forward
            // driving.
            wheel->motorTorque = braking ? 0.0f
                                         : gearbox.drivenWheelTorque(base, inputs_.throttle, reversing) *
                                               reverseTorqueShare(toMilesPerHour(speed));
            wheel->brakeTorque = 0.0f;
        }
    }
    CalculateRevs();
}

// Full pull up to 80 % of the reverse limit, none at the limit, so the truck settles just below it.
float TruckController::reverseTorqueShare(MilesPerHour speed) const {
    // A truck rolling back with forward throttle keeps full torque, so the limit never weakens the
    // pull that stops the roll.
    if (!reversing || inputs_.throttle >= 0.0f) {
        return 1.0f;
    }
    // With the default limit of 8 mph the fade starts at 6.4, and at 7.2 mph half the torque is
    // left.
    const float fadeStart = 0.8f * MaxReverseSpeed.value;
    return 1.0f - math::inverseLerp(fadeStart, MaxReverseSpeed.value, speed.value);
}

void TruckController::CalculateRevs() {
    // The gear factor has to be updated first, because the revs are computed from it.
    CalculateGearFactor();
    engine.updateRevs(gearbox.state.GearFactor, gearbox.state.currentGear, gearbox.tuning.numberOfGears);
}

void TruckController::CalculateGearFactor() {
    gearbox.updateGearFactor(CurrentSpeed, MaxSpeed, Time::deltaTime());
}

void TruckController::wheelAlign() {
    // The shorter list sets the count, so a wheel lacking either its mesh or its collider entry is
    // left alone.
    const std::size_t count = std::min(Wheel_Transforms.size(), Wheel_Colliders.size());
    for (std::size_t i = 0; i < count; ++i) {
        alignWheelMesh(Wheel_Colliders[i].get(), Wheel_Transforms[i].get());
    }
    if (extra_Rear_Left_T) {
        alignWheelMesh(extra_Rear_Left_WC.get(), &extra_Rear_Left_T->transform());
        // The right extra wheel is aligned only when the left one is set as well.
        if (extra_Rear_Right_T) {
            alignWheelMesh(extra_Rear_Right_WC.get(), &extra_Rear_Right_T->transform());
        }
    }
}

Routine TruckController::GearChanging() {
    // A reference into the member gearbox, so it stays valid across the waits below and writes the
    // gear that Engine reads.
    int& gear = gearbox.state.currentGear;
    while (true) {
        if (reversing) {
            // In the air the gear stays as it was, both here and in the forward branch.
            if (isGrounded) {
                gear = 0;
            }
        } else if (isGrounded) {
            switch (gearbox.shiftFor(CurrentSpeed, MaxSpeed)) {
            case Gearbox::Shift::Down:
                setEngineVolume(downshiftEngineVolume);
                playGearChange();
                // The lower gear takes hold one frame later, just long enough for the volume dip
                // to be heard.
                co_await nextFrame();
                setEngineVolume(fullEngineVolume);
                // shiftFor returns Down only from gear 1 upwards, which keeps the gear from
                // falling below 0.
                --gear;
                break;
            case Gearbox::Shift::Up:
                setEngineVolume(upshiftEngineVolume);
                playGearChange();
                // The old gear keeps driving during the delay, and no other shift can start since
                // this routine is itself waiting. With the default 0.3 s plus the 0.1 s pass,
                // upshifts come at least about 0.4 s apart.
                co_await seconds(gearbox.tuning.GearShiftDelay);
                setEngineVolume(fullEngineVolume);
                // shiftFor returns Up only below the last gear, so the gear stays under
                // numberOfGears.
                ++gear;
                break;
            case Gearbox::Shift::None:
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
    // Only the first wheel is probed. When it finds no ground, the layer name keeps its last value
    // and only isGrounded changes, so the drive torque goes on using the last known surface.
    if (Wheel_Colliders[0]->getGroundHit(wHit) && wHit.collider) {
        currentGroundLayer = Physics::layerToName(wHit.collider->gameObject().layer());
        isGrounded = true;
    } else {
        isGrounded = false;
    }
}

void TruckController::refreshTruck(float /*refreshValue*/) {
    // Falling passes this test, since only the upward speed is limited.
    if (!rigid || CurrentSpeed >= refreshMaxSpeed || rigid->velocity().y >= refreshMaxRiseSpeed) {
        return;
    }
    // Only the heading is kept; pitch and roll are zeroed so the truck stands upright facing the
    // same way.
    transform().setRotation(math::euler(0.0f, transform().eulerAngles().y, 0.0f));
    transform().setPosition(transform().position() + math::up);
}

void TruckController::enableItems(int itemIndex) {
    cargoBed.load(itemIndex, gameObject());
    const std::optional<Job>& job = GameCore::current().job.currentJob;
    if (job && rigid) {
        // The share is taken of the initial weight, not of the current mass: an 8000 kg truck with
        // a share of 0.25 gains 2000 kg. Without a current job the cargo is loaded but adds no
        // mass.
        rigid->mass += job->getItemMassPercentage() * cargoBed.state.initialWeight;
    }
    if (TrailerController* trailer = activeTrailer()) {
        trailer->enableItems(itemIndex);
    }
}

void TruckController::deleteCurrentItems() {
    cargoBed.unload();
    if (rigid) {
        // Set back to the recorded weight rather than subtracted, so no rounding error builds up
        // over many jobs. This relies on start having run.
        rigid->mass = cargoBed.state.initialWeight;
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
    // Only an exit that yields a new cargo share is announced; other colliders leaving the trigger
    // publish nothing.
    if (std::optional<float> percent = cargoBed.itemLeft(other)) {
        GameCore::current().events.publish(CargoShareChanged{*percent});
    }
}

void TruckController::smokeEffect() {
    const Level* level = currentLevel();
    effects.update(CurrentSpeed, inputs_.throttle, currentGroundLayer, level != nullptr && level->hasTrailer);
}

void TruckController::setBackLights(float lightIntensity, float glow) {
    effects.setBackLights(lightIntensity, glow);
}

void TruckController::setEngineVolume(float volume) {
    // Does nothing on a truck without a sound component, so the gearbox routine can call it
    // freely.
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
