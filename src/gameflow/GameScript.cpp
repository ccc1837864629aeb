#include "gameflow/GameScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "player/PlayerModel.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameScript) {
    type.method("saveVehiclePositionAndDirection", &GameScript::saveVehiclePositionAndDirection);
}

Handle<GameScript> GameScript::instance_;

void GameScript::awake() {
    instance_ = this;
}

void GameScript::showEntaerJobPanel(int /*money*/) {}

void GameScript::closeTakeAJobMenu() {}

void GameScript::showHint(const std::string& text) {
    if (descriptionText) {
        descriptionText->setHint(text);
    }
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
    Log::info("<color=orange> Setting last position </color>");
}

void GameScript::muteVehicleAudio(bool /*mute*/) {}

} // namespace hb
