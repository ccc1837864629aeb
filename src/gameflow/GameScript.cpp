/*
 * Runs a level scene from start to finish. On waking it tells the mission object which level to
 * play, fills in the texts, spawns the selected truck and, in free roam outside a test drive,
 * starts the repeating save of the truck's pose. From then on each frame passes through update: it
 * adjusts the camera, reacts to a finished game or a wreck, publishes telemetry, sets a new truck
 * down on its ground, and last turns the shared controls into truck commands. The job panels share
 * one set of side effects (frozen body, paused timer, muted sound), which the closing methods
 * undo. Job events reach the running script through handlers registered at the end, which look it
 * up anew for each event.
 */
#include "gameflow/GameScript.hpp"

#include "controls/InputManager.hpp"
#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/GroundPlacement.hpp"
#include "gameflow/TimerUtil.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/scene/Resources.hpp"
#include "player/PlayerModel.hpp"
#include "services/NativeController.hpp"
#include "vehicle/TrailerController.hpp"

#include <algorithm>
#include <cctype>

namespace hb {

// The timers in awake and update find their targets by these strings, so a renamed method needs
// its string changed here and at the caller. The spelling "showEntaerJobPanel" is part of that
// contract too.
HB_DEFINE_BEHAVIOUR(GameScript) {
    type.method("saveVehiclePositionAndDirection", &GameScript::saveVehiclePositionAndDirection);
    type.method("stopTime", &GameScript::stopTime);
    type.method("openContractPageEvent", &GameScript::openContractPageEvent);
    type.method("closeEnterJobPanel", &GameScript::closeEnterJobPanel);
    type.method("showTakeAJobPanel", &GameScript::showTakeAJobPanel);
    type.method("closeTakeAJobMenu", &GameScript::closeTakeAJobMenu);
    type.method("muteVehicleAudio", &GameScript::muteVehicleAudio);
    type.method("showEntaerJobPanel", &GameScript::showEntaerJobPanel);
}

// awake overwrites this without a check, so the script that woke last is the one the event
// handlers reach.
Handle<GameScript> GameScript::instance_;

namespace {
// Above it a pedal against the way the truck rolls brakes it first.
constexpr MilesPerHour rollingSpeed{2};

// An empty handle is skipped, so a scene may leave out a page or popup.
void setActive(const Handle<GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}
} // namespace

// Asks for activity in the hierarchy: a page that is on under a switched-off parent counts as not
// shown.
bool GameScript::isShown(const Handle<GameObject>& page) {
    return page && page->activeInHierarchy();
}

// Lowercases a copy of the type, so "Free" and "FREE" match as well. The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
bool GameScript::freeLevel() {
    std::string type = GameManager::instance().getCurrentLevel().gameType();
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type == "free";
}

// The order matters: setupVehicle reads the saved pose before the repeating save is scheduled, so
// a new spawn cannot overwrite the pose it is about to load. The save has no initial delay and
// then repeats every 2 s.
void GameScript::awake() {
    instance_ = this;
    GameManager& manager = GameManager::instance();
    manager.awakeGame();
    prepareMissions();
    showLevelTexts();
    setupVehicle();
    hideJobPositionsOutsideFreeRoam();
    refreshMoneyText();
    if (freeLevel() && !manager.testDrive) {
        invokeRepeating("saveVehiclePositionAndDirection", 0.0f, saveInterval);
    }
}

// The mission manager sits above the game flow; it is reached by the methods it registers.
void GameScript::prepareMissions() {
    GameObject* missions = World::current().find("Missions");
    // Without the object the level still starts, only with no mission set.
    if (missions == nullptr) {
        Log::error("GameScript: the scene has no \"Missions\" object with a MissionManager");
        return;
    }
    if (freeLevel()) {
        missions->sendMessage("SetAsFreeLevel");
    } else {
        missions->sendMessage("SetLevel", GameManager::instance().getCurrentLevel().id());
    }
}

void GameScript::showLevelTexts() {
    const Level& level = GameManager::instance().getCurrentLevel();
    if (freeLevel()) {
        // Free roam has no checkpoints or time limit to show, and the return also leaves the
        // description and hint lines as the scene set them.
        setActive(checkpointPopup, false);
        setActive(timeTrackerPopup, false);
        return;
    }
    if (descriptionText && !level.description.empty()) {
        showHint(level.description);
    }
    if (levelHintMessage && !level.hintMessage2.empty()) {
        levelHintMessage->text = "Hint :  " + level.hintMessage2;
    }
}

void GameScript::hideJobPositionsOutsideFreeRoam() {
    try {
        // Job stations stay only in real free roam; a test drive hides them even when its level is
        // of the free type.
        if (!freeLevel() || GameManager::instance().testDrive) {
            GameObject* stations = World::current().find("JobPositions");
            if (stations == nullptr) {
                // Thrown only to reach the handler below, which logs it; awake then goes on to the
                // money text and the save timer.
                throw std::runtime_error("no object named \"JobPositions\" in the scene");
            }
            stations->setActive(false);
        }
    } catch (const std::exception& failure) {
        Log::error(std::string("JobPositions are not created ") + failure.what());
    }
}

void GameScript::refreshMoneyText() {
    if (moneyText) {
        moneyText->text = std::to_string(PlayerModel::instance().money()) + "$";
    }
}

// Picks the pose in rising priority: the tagged start, then the saved free-roam pose, then the
// given transform. The settle state is reset first, so a second call waits for its ground afresh.
void GameScript::setupVehicle(Transform* spawnPositionTransform) {
    vehicle = nullptr;
    holdUntilSettled_ = false;
    settleWaited_ = 0;
    const std::string path = trucksFolder + Registry::getSelectedVehicle();
    Log::info("loading truck - " + path);
    const GameObject* asset = Resources::exists() ? Resources::current().load(path) : nullptr;
    if (asset == nullptr) {
        // Nothing to drive: the level stays without a truck rather than failing later.
        Log::error("GameScript: the truck \"" + path + "\" cannot be created");
        return;
    }
    GameObject* start = GameObject::findWithTag("StartPosition");
    // Spawns 2 m above the start marker, so a marker at height 10 gives 12. Without a marker the
    // truck appears 2 m over the world origin, unrotated.
    const Vec3 startPosition =
        start != nullptr ? start->transform().position() + Vec3(0, 2, 0) : Vec3(0, 2, 0);
    Vec3 position = startPosition;
    Quat rotation = start != nullptr ? start->transform().rotation() : Quat(1, 0, 0, 0);
    if (freeLevel() && !GameManager::instance().testDrive) {
        PlayerModel& player = PlayerModel::instance();
        position = player.getLastPosition(startPosition);
        // Only the heading of the saved rotation survives, so a truck saved on its side or on a
        // slope starts on its wheels.
        rotation = GroundPlacement::upright(math::euler(player.getLastRotation(Vec3(0, -180, 0))));
        holdUntilSettled_ = true;
    }
    settleOnGround_ = true;
    // Replaces position and rotation only; the hold chosen above still applies in free roam.
    if (spawnPositionTransform != nullptr) {
        position = spawnPositionTransform->position();
        rotation = spawnPositionTransform->rotation();
    }
    GameObject& truck = instantiate(*asset, position, rotation);
    vehicle = &truck;
    currentVehicleController = truck.getComponent<TruckController>();
    currentVehicleAudio = truck.getComponent<TruckSound>();
    currentViewSwitcher_ = truck.getComponent<CameraSwitcher>();
    // The horn is looked up on this script's own object, while the controller, sound and camera
    // switcher come from the truck.
    currentHorn_ = getComponent<Horn>();
    if (SmoothFollow* camera = followCamera.get()) {
        camera->target = &truck.transform();
        // Each truck brings its own framing. These are also the base values that followTrailer
        // adds to.
        if (TruckController* controller = currentVehicleController.get()) {
            camera->distance = controller->cameraDistance;
            camera->height = controller->cameraHeight;
        }
        // Starting at the truck spares the camera a sweep across the map from where the scene had
        // it.
        camera->transform().setPosition(truck.transform().position());
        camera->gameObject().setActive(true);
    }
    if (CameraSwitcher* switcher = currentViewSwitcher_.get()) {
        switcher->mainCamera = GameObject::findWithTag("MainCamera");
    }
    truck.setActive(true);
    Log::info("truck ready - " + path);
}

void GameScript::saveVehiclePositionAndDirection() {
    if (GameManager::instance().testDrive || !vehicle) {
        return;
    }
    const Transform& truck = vehicle->transform();
    PlayerModel& player = PlayerModel::instance();
    player.setLastPosition(truck.position());
    player.setLastRotation(truck.eulerAngles());
    player.setVehicleForward(truck.forward());
    // The streaming manager stores the loaded world sections with it.
    GameCore::current().events.publish(FreeRoamSaved{});
    Log::info("<color=orange> Setting last position </color>");
}

void GameScript::showHint(const std::string& text) {
    if (descriptionText) {
        descriptionText->setHint(text);
    }
}

void GameScript::showEntaerJobPanel(int money) {
    if (isShown(contractPage) || isShown(enterJobPositionPage)) {
        return;
    }
    if (infoText) {
        // 250 shows "+250$", 0 shows the failure, and a negative amount such as -1 shows the
        // greeting.
        if (money >= 1) {
            infoText->text = "COMPLETED!!! \n+" + std::to_string(money) + "$";
        } else if (money == 0) {
            infoText->text = "FAILED!";
        } else {
            infoText->text = "Buy goods, transport\nthings and earn money!";
        }
    }
    setActive(enterJobPositionPage, true);
}

// Closing must come first: it unfreezes the truck, releases the timer and unmutes the sound, and
// opening the contract page then sets all three again. Swapped, the page would be up with the
// truck free to move.
void GameScript::openContractPageEvent() {
    closeEnterJobPanel();
    showTakeAJobPanel();
}

// A kinematic body ignores forces and gravity. settleOnGround uses the same flag, and sets it
// again on each frame it waits for a saved pose's ground, so unfreezing here does not let the
// truck drop early.
void GameScript::freezeTruck(bool frozen) {
    if (vehicle) {
        if (auto* body = vehicle->getComponent<Rigidbody>()) {
            body->isKinematic = frozen;
        }
    }
}

void GameScript::closeEnterJobPanel() {
    setActive(enterJobPositionPage, false);
    freezeTruck(false);
    TimerUtil::release();
    muteVehicleAudio(false);
    refreshMoneyText();
}

// Hides the driving UI as well, which closeTakeAJobMenu brings back; closeEnterJobPanel does not
// touch it.
void GameScript::showTakeAJobPanel() {
    setActive(UIPage, false);
    setActive(contractPage, true);
    freezeTruck(true);
    TimerUtil::pause();
    muteVehicleAudio(true);
}

void GameScript::closeTakeAJobMenu() {
    setActive(contractPage, false);
    setActive(UIPage, true);
    refreshMoneyText();
    freezeTruck(false);
    TimerUtil::release();
    muteVehicleAudio(false);
}

void GameScript::muteVehicleAudio(bool mute) {
    if (TruckSound* sound = currentVehicleAudio.get()) {
        if (mute) {
            sound->muteSounds();
        } else {
            sound->unMuteSounds();
        }
    }
}

const ui::Sprite* GameScript::getSpriteByType(ItemType type) const {
    // The unsigned cast turns a negative value into a huge index, so one bound check covers both
    // ends. With 6 icons, 5 gives the last one and 6 gives null.
    const auto index = static_cast<std::size_t>(type);
    return index < itemIcons.size() ? &itemIcons[index] : nullptr;
}

// Gives the delayed call made after a wreck a method it can reach by name.
void GameScript::stopTime() {
    TimerUtil::stopTime();
}

void GameScript::followTrailer() {
    TruckController* truck = currentVehicleController.get();
    SmoothFollow* camera = followCamera.get();
    if (truck == nullptr || camera == nullptr) {
        return;
    }
    // Without a trailer the camera keeps its current distance and height.
    if (GameManager::instance().getCurrentLevel().hasTrailer || truck->hasTrailer) {
        const bool broken = TrailerController::trailerBroken();
        // Computed from the truck's base values each time, so nothing adds up over the frames.
        // With distance 8, height 3 and trailer extras 4 and 2, an intact trailer gives 12 and 3,
        // a broken one 8 and 5.
        camera->distance = truck->cameraDistance + (broken ? 0.0f : truck->cameraDistanceTrailer);
        camera->height = truck->cameraHeight + (broken ? truck->cameraHeightTrailer : 0.0f);
    }
}

// Dereferences the controller unchecked; update calls it only after testing that handle.
void GameScript::handleButtons() {
    TruckController& truck = *currentVehicleController;
    const ControlState& controls = InputManager::controls();
    if (controls.refresh) {
        truck.refreshTruck(refreshValue);
        NativeController::trackEvent("Button Refresh Vehicle");
    }
    if (controls.switchCamera) {
        if (CameraSwitcher* switcher = currentViewSwitcher_.get()) {
            switcher->nextCamera();
        }
        NativeController::trackEvent("Button Switch Camera");
    }
    if (Horn* horn = currentHorn_.get()) {
        if (controls.horn) {
            horn->HornOn();
        } else {
            horn->HornOff();
        }
    }
    if (GameObject* lights = truck.effects.tuning.frontLight.get()) {
        lights->setActive(controls.frontLights);
    }
}

// Like handleButtons, relies on update having checked the controller. Inputs are clamped first, so
// steering stays within -1 to 1 and the pedals within 0 to 1.
void GameScript::drive() {
    TruckController& truck = *currentVehicleController;
    const ControlState& controls = InputManager::controls();
    const float steer = math::clamp(controls.roll, -1.0f, 1.0f);
    float brake = math::clamp(controls.handBrake, 0.0f, 1.0f);
    const float gas = math::clamp(controls.forward, 0.0f, 1.0f);
    const float rev = math::clamp(controls.reverse, 0.0f, 1.0f);
    float throttle = gas;
    // Reverse wins over gas when both are pressed. Rolling forward at 30 with reverse at 0.6 gives
    // throttle -0.6 and full brake; at 1 the brake stays at the hand brake's value and the truck
    // can back up.
    if (rev > 0.0f) {
        throttle = -rev;
        if (truck.CurrentSpeed > rollingSpeed && !truck.reversing) {
            Log::info("reverse when moving forward");
            brake = 1.0f;
        }
    }
    if (gas > 0.0f && truck.CurrentSpeed > rollingSpeed && truck.reversing) {
        Log::info("gas when moving back");
        brake = 1.0f;
    }
    // Any reverse input counts as braking here, even when the truck is already backing up, so the
    // back lights come on then too.
    const bool braking = rev > 0.0f || brake > 0.0f;
    if (braking) {
        if (Horn* horn = currentHorn_.get()) {
            horn->AirHorn();
        }
    }
    truck.setBackLights(braking ? 0.5f : 0.0f, braking ? 0.1f : 0.0f);
    truck.Move(steer, throttle, brake);
}

void GameScript::update() {
    TruckController* truck = currentVehicleController.get();
    // Without a truck nothing below runs, neither telemetry nor the wreck check.
    if (truck == nullptr) {
        return;
    }
    GameManager& manager = GameManager::instance();
    followTrailer();
    if (manager.isGameFinished) {
        muteVehicleAudio(true);
        if (SmoothFollow* camera = followCamera.get()) {
            // With no target the telemetry position below also keeps its last value.
            camera->target = nullptr;
        }
    }
    // The flag is cleared as soon as it is handled, so one wreck ends the level once. Time stops
    // only 5 s later, which leaves the crash visible.
    if (Registry::getInt("FullyDamaged") == 1 && !manager.isGameFinished) {
        manager.doDeathAction(wreckReason);
        Registry::setInt("FullyDamaged", 0);
        invoke("stopTime", stopTimeDelay);
    }
    if (TruckSound* sound = currentVehicleAudio.get()) {
        // Silences the truck while time stands still, whichever code stopped it.
        sound->setEnabled(Time::timeScale() != 0.0f);
    }
    TruckTelemetry& telemetry = Registry::telemetry();
    telemetry.vehicleSpeed = truck->CurrentSpeed.value;
    telemetry.isReversing = truck->reversing;
    if (SmoothFollow* camera = followCamera.get(); camera != nullptr && camera->target) {
        telemetry.vehicleCurrentPosition = camera->target->position();
    }
    // Runs before the controls, so a truck moved to a clear place is driven from there in the same
    // frame.
    if (settleOnGround_) {
        settleOnGround(*truck);
    }
    handleButtons();
    drive();
}

// The world sections load after the truck is made. Once the ground under it is in, the truck is set
// down clear of other bodies: from a saved free-roam pose (held still until then) always, from a level's
// start only when something stands in its way.
void GameScript::settleOnGround(TruckController& truck) {
    Transform& body = truck.transform();
    Rigidbody* rigid = truck.getComponent<Rigidbody>();
    const std::optional<float> ground = GroundPlacement::groundForPose(body.position(), settleAbove);
    settleWaited_ += Time::deltaTime();
    // After 5 s without ground the method falls through: the placement is skipped, a held body is
    // released below and settling ends.
    if (!ground && settleWaited_ < settleWaitLimit) {
        if (rigid != nullptr && holdUntilSettled_) {
            rigid->isKinematic = true;
        }
        return;
    }
    if (ground && rigid != nullptr && rigid->isKinematic && holdUntilSettled_) {
        // A held body is moved by the world only after it moves freely again: set it down next frame.
        rigid->isKinematic = false;
        return;
    }
    if (ground) {
        const Vec3 at = body.position();
        const Vec3 onGround(at.x, *ground, at.z);
        // When no clear place lies within the search radius, the truck keeps its own spot.
        const Vec3 clear = clearSpotFor(truck, onGround).value_or(onGround);
        // Exact comparison works because the search tries radius 0 first and hands back the same x
        // and z when that place is clear.
        const bool moved = clear.x != at.x || clear.z != at.z;
        if (moved) {
            Log::info("The truck's start was not clear; it starts " +
                      std::to_string(glm::distance(Vec2(at.x, at.z), Vec2(clear.x, clear.z))) + " m away");
        }
        // A level start that is already clear is left alone and simply drops from its spawn
        // height. Otherwise ground at 12 puts the truck at 12.5.
        if (holdUntilSettled_ || moved) {
            body.setPosition(clear + math::up * settleDrop);
            if (rigid != nullptr) {
                // Drops any speed gathered while falling during the wait, which would otherwise
                // carry over to the new place.
                rigid->setVelocity(Vec3(0.0f));
                rigid->setAngularVelocity(Vec3(0.0f));
            }
            // The camera was placed at the pose; it comes down with the truck rather than lag behind.
            if (SmoothFollow* camera = followCamera.get()) {
                camera->snap();
            }
        }
    }
    // Also covers the timeout, where no ground was found and the body is still held.
    if (rigid != nullptr && holdUntilSettled_) {
        rigid->isKinematic = false;
        rigid->setVelocity(Vec3(0.0f));
        rigid->setAngularVelocity(Vec3(0.0f));
    }
    settleOnGround_ = false;
}

// Collects the bodies that may overlap the footprint without blocking it. A truck without a rigid
// body puts a null in the list, which is harmless because the search compares only hits that have
// a body.
std::optional<Vec3> GameScript::clearSpotFor(const TruckController& truck, Vec3 near) const {
    std::vector<const Rigidbody*> own{truck.getComponent<Rigidbody>()};
    // The trailer is exempt only when the truck or the level has one; otherwise a trailer standing
    // nearby counts as an obstacle.
    if (truck.hasTrailer || GameManager::instance().getCurrentLevel().hasTrailer) {
        if (const TrailerController* trailer = findObjectOfType<TrailerController>()) {
            own.push_back(trailer->getComponent<Rigidbody>());
        }
    }
    const Transform& body = truck.transform();
    return GroundPlacement::clearSpot(near, body.rotation(), GroundPlacement::footprintOf(truck.gameObject()),
                                      clearSearch, own);
}

void GameScript::clearLevelHintLine() {
    if (levelHintMessage) {
        levelHintMessage->text.clear();
    }
}

void GameScript::showJobHint(const std::string& text, Color colour) {
    if (hintText) {
        hintText->setHint(text, colour);
    }
}

// The job's panels and hint lines of the running level scene.
HB_GAME_CORE_SETUP(gameScriptReactions) {
    // The core keeps these subscriptions, not a script, so they outlast a level scene. Each
    // handler therefore asks for the current instance and does nothing when there is none.
    LevelEvents& events = core.events;
    core.keep(events.subscribe<JobTaken>(JobTaken::Step::Hint, [](const JobTaken&) {
        if (GameScript* script = GameScript::instance()) {
            script->showJobHint("Contract Started!", Color::white());
            // The page closed before the cost was taken.
            script->refreshMoneyText();
        }
    }));
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::Panel, [](const JobDelivered& delivered) {
        if (GameScript* script = GameScript::instance()) {
            // A delivery that paid 0 shows up as failed on the panel.
            script->showEntaerJobPanel(delivered.money);
        }
    }));
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::Hint, [](const JobDelivered&) {
        if (GameScript* script = GameScript::instance()) {
            script->clearLevelHintLine();
        }
    }));
    core.keep(events.subscribe<JobFailed>(JobFailed::Step::Hint, [](const JobFailed& failed) {
        if (GameScript* script = GameScript::instance()) {
            // Two different lines: the level hint is emptied, while the reason goes to the
            // description line.
            script->clearLevelHintLine();
            script->showHint(failed.reason);
        }
    }));
}

} // namespace hb
