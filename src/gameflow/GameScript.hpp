#pragma once

#include "objectives/JobPositionScript.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "ui/UITextColorChangeScript.hpp"
#include "vehicle/TruckController.hpp"

#include <string>
#include <vector>

namespace hb {

// The controller of a level scene: the spawned truck, its job stations and the job panels.
class GameScript : public Behaviour {
    HB_BEHAVIOUR(GameScript, Behaviour)

public:
    // The controller of the running level scene; null while none lives.
    static GameScript* instance() { return instance_.get(); }

    void awake() override;

    // Opens the job-station panel: the greeting for a negative amount, else the delivery's result.
    void showEntaerJobPanel(int money);
    void closeTakeAJobMenu();
    // Shows the text on the description hint line.
    void showHint(const std::string& text);
    // Saves the truck's pose for the next free-roam start; nothing in a test drive or without a truck.
    void saveVehiclePositionAndDirection();
    void muteVehicleAudio(bool mute);

    Handle<UITextColorChangeScript> hintText;        // job messages
    Handle<UITextColorChangeScript> descriptionText; // level description and job failures
    Handle<GameObject> vehicle;
    Handle<TruckController> currentVehicleController;
    std::vector<Handle<JobPositionScript>> jobPositions;

private:
    static Handle<GameScript> instance_;
};

} // namespace hb
