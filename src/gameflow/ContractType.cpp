#include "gameflow/ContractType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"

namespace hb {

void ContractType::gameStart() {
    itemsPercent = 100;
}

void ContractType::registerCheckpoint() {
    ++registeredCheckpointsCount;
    showCheckpointCount(passedCheckpointsCount, registeredCheckpointsCount);
}

void ContractType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        ++passedCheckpointsCount;
        showCheckpointCount(passedCheckpointsCount, registeredCheckpointsCount);
    } else if (info == finishEvent) {
        checkWin();
    }
}

void ContractType::checkWin() {
    GameManager& game = GameManager::instance();
    if (itemsPercent >= game.getCurrentLevel().minItemPercent &&
        passedCheckpointsCount >= registeredCheckpointsCount) {
        game.doWinAction();
    }
}

void ContractType::timerFinished() {
    GameManager::instance().doDeathAction(timePassedReason);
}

void ContractType::updateContractPercent(float percent) {
    itemsPercent = percent;
    if (percent <= 0) {
        GameManager::instance().doDeathAction(allItemsLostReason);
    }
}

void ContractType::trailerBroken() {
    GameManager::instance().doDeathAction(trailerBrokenReason);
}

int ContractType::calculateLevelStars() {
    return StarRules::cargoRule(itemsPercent, GameManager::instance().getCurrentLevel().minItemPercent);
}

} // namespace hb
