#pragma once

#include "gamecore/Job.hpp"
#include "gameflow/HintLine.hpp"
#include "gameflow/JobStation.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/kit/CameraSwitcher.hpp"
#include "platform/kit/Horn.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "vehicle/TruckController.hpp"

#include <optional>
#include <string>
#include <vector>

namespace hb {

// The controller of a level scene: starts the level, spawns and places the selected truck, hands it
// to the follow camera, turns the shared controls into truck commands every frame, turns a wreck into
// a lost level, and owns the job panels of free roam.
class GameScript : public Behaviour {
    HB_BEHAVIOUR(GameScript, Behaviour)

public:
    static constexpr const char* trucksFolder = "Trucks/";
    static constexpr float saveInterval = 2.0f;  // s between free-roam saves
    static constexpr float stopTimeDelay = 5.0f; // s from a wreck to stopping time
    static constexpr const char* wreckReason = "CRASH...";

    // The controller of the running level scene; null while none lives.
    static GameScript* instance() { return instance_.get(); }

    HB_FIELD(float, refreshValue, 1000000);
    HB_FIELD(Handle<HintLine>, hintText, {});        // job messages
    HB_FIELD(Handle<HintLine>, descriptionText, {}); // level description and job failures
    HB_FIELD(Handle<GameObject>, checkpointPopup, {});
    HB_FIELD(Handle<GameObject>, timeTrackerPopup, {});
    HB_FIELD(Handle<ui::Text>, levelHintMessage, {}); // optional
    std::vector<Handle<JobStation>> jobPositions;
    HB_FIELD(Handle<GameObject>, UIPage, {});
    HB_FIELD(Handle<GameObject>, contractPage, {});
    HB_FIELD(Handle<GameObject>, enterJobPositionPage, {});
    HB_FIELD(Handle<ui::Text>, moneyText, {});
    HB_FIELD(Handle<ui::Text>, infoText, {});         // the job-station panel's message
    HB_FIELD(std::vector<ui::Sprite>, itemIcons, {}); // by ItemType
    Handle<GameObject> vehicle;
    Handle<TruckController> currentVehicleController;
    HB_FIELD(Handle<SmoothFollow>, followCamera, {});
    Handle<TruckSound> currentVehicleAudio;

    void awake() override;
    void update() override;

    // Loads the selected truck and places it: at the start position, at the saved free-roam pose, or
    // at the given transform.
    void setupVehicle(Transform* spawnPositionTransform = nullptr);
    // Saves the truck's pose and the loaded world sections for the next free-roam start; nothing in a
    // test drive or without a truck.
    void saveVehiclePositionAndDirection();
    void showHint(const std::string& text);
    // Opens the job-station panel, unless it or the contract page is up already: the greeting for a
    // negative amount, "FAILED!" for 0, else the delivery's reward.
    void showEntaerJobPanel(int money);
    void openContractPageEvent();
    void closeEnterJobPanel();
    void showTakeAJobPanel();
    void closeTakeAJobMenu();
    void muteVehicleAudio(bool mute);
    // The job messages: shown in the given colour on the job hint line.
    void showJobHint(const std::string& text, Color colour);
    void clearLevelHintLine();
    void refreshMoneyText();
    const ui::Sprite* getSpriteByType(ItemType type) const;
    void stopTime();

private:
    static bool isShown(const Handle<GameObject>& page);
    static bool freeLevel();
    void prepareMissions();
    void showLevelTexts();
    void hideJobPositionsOutsideFreeRoam();
    void freezeTruck(bool frozen);
    void followTrailer();
    void handleButtons();
    void drive();
    void settleOnGround(TruckController& truck);
    std::optional<Vec3> clearSpotFor(const TruckController& truck, Vec3 near) const;

    static Handle<GameScript> instance_;
    Handle<Horn> currentHorn_;
    Handle<CameraSwitcher> currentViewSwitcher_;
    // How far over the spawn its ground is looked for: not up onto a bridge above it.
    static constexpr float settleAbove = 5.0f;     // m
    static constexpr float settleDrop = 0.5f;      // m above the ground it is set down from
    static constexpr float settleWaitLimit = 5.0f; // s of waiting for the ground before it falls anyway
    static constexpr float clearSearch = 60.0f;    // m around the spawn where a clear place is looked for
    bool settleOnGround_ = false;
    bool holdUntilSettled_ = false; // a saved free-roam pose: still until its ground is in
    float settleWaited_ = 0;
};

} // namespace hb
