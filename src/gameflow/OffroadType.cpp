#include "gameflow/OffroadType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"

namespace hb {

void OffroadType::registerCheckpoint() {
    ++registeredCheckpointsCount;
    showCheckpointCount(passedCheckpointsCount, registeredCheckpointsCount);
}

void OffroadType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        ++passedCheckpointsCount;
        showCheckpointCount(passedCheckpointsCount, registeredCheckpointsCount);
    } else if (info == finishEvent) {
        checkWin();
    }
}

void OffroadType::checkWin() {
    if (passedCheckpointsCount >= registeredCheckpointsCount) {
        GameManager::instance().doWinAction();
    }
}

void OffroadType::timerFinished() {
    GameManager::instance().doDeathAction(timePassedReason);
}

int OffroadType::calculateLevelStars() {
    GameManager& game = GameManager::instance();
    return StarRules::clockRule(game.timerTime, game.getCurrentLevel().goodFinishTime);
}

} // namespace hb
