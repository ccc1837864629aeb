#pragma once

#include "objectives/JobPositionScript.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UITextColorChangeScript.hpp"
#include "vehicle/TruckController.hpp"

#include <string>
#include <vector>

namespace hb {

// The controller of a level scene: it starts the level, and owns the spawned truck, the job
// stations and the job panels of free roam.
class GameScript : public Behaviour {
    HB_BEHAVIOUR(GameScript, Behaviour)

public:
    // The controller of the running level scene; null while none lives.
    static GameScript* instance() { return instance_.get(); }

    void awake() override;

    // Opens the job-station panel, unless it or the contract page is up already: the greeting for a
    // negative amount, "FAILED!" for 0, else the delivery's reward.
    void showEntaerJobPanel(int money);
    void closeTakeAJobMenu();
    // Shows the text on the description hint line.
    void showHint(const std::string& text);
    // Saves the truck's pose for the next free-roam start; nothing in a test drive or without a truck.
    void saveVehiclePositionAndDirection();
    // Mutes or unmutes the truck's sound component.
    void muteVehicleAudio(bool mute);

    Handle<UITextColorChangeScript> hintText;        // job messages
    Handle<UITextColorChangeScript> descriptionText; // level description and job failures
    Handle<ui::Text> levelHintMessage;               // optional
    Handle<ui::Text> infoText;                       // the job-station panel's message
    Handle<GameObject> contractPage;
    Handle<GameObject> enterJobPositionPage;
    std::vector<Handle<JobPositionScript>> jobPositions;
    Handle<GameObject> vehicle;
    Handle<TruckController> currentVehicleController;
    Handle<TruckSound> currentVehicleAudio;

private:
    static bool isShown(const Handle<GameObject>& page);

    static Handle<GameScript> instance_;
};

} // namespace hb
