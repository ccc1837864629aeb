#include "gameflow/GameScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "player/PlayerModel.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameScript) {
    type.field("hintText", &GameScript::hintText)
        .field("descriptionText", &GameScript::descriptionText)
        .field("contractPage", &GameScript::contractPage)
        .field("enterJobPositionPage", &GameScript::enterJobPositionPage)
        .field("levelHintMessage", &GameScript::levelHintMessage)
        .field("infoText", &GameScript::infoText);
    type.method("saveVehiclePositionAndDirection", &GameScript::saveVehiclePositionAndDirection);
    type.method("closeTakeAJobMenu", &GameScript::closeTakeAJobMenu);
    type.method("muteVehicleAudio", &GameScript::muteVehicleAudio);
}

Handle<GameScript> GameScript::instance_;

void GameScript::awake() {
    instance_ = this;
    GameManager::instance().awakeGame();
}

bool GameScript::isShown(const Handle<GameObject>& page) {
    return page && page->activeInHierarchy();
}

void GameScript::showEntaerJobPanel(int money) {
    if (isShown(contractPage) || isShown(enterJobPositionPage)) {
        return;
    }
    if (infoText) {
        if (money >= 1) {
            infoText->text = "COMPLETED!!! \n+" + std::to_string(money) + "$";
        } else if (money == 0) {
            infoText->text = "FAILED!";
        } else {
            infoText->text = "Buy goods, transport\nthings and earn money!";
        }
    }
    if (enterJobPositionPage) {
        enterJobPositionPage->setActive(true);
    }
}

void GameScript::closeTakeAJobMenu() {
    if (contractPage) {
        contractPage->setActive(false);
    }
}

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

void GameScript::muteVehicleAudio(bool mute) {
    if (!currentVehicleAudio) {
        return;
    }
    if (mute) {
        currentVehicleAudio->muteSounds();
    } else {
        currentVehicleAudio->unMuteSounds();
    }
}

} // namespace hb
