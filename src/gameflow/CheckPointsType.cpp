#include "gameflow/CheckPointsType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"
#include "platform/core/Log.hpp"

namespace hb {

int CheckPointsType::neededCheckpoints() {
    return GameManager::instance().getCurrentLevel().neededCheckpointsCount;
}

void CheckPointsType::gameStart() {
    showCheckpointCount(0, neededCheckpoints());
}

void CheckPointsType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        ++passedCheckpointsCount;
        showCheckpointCount(passedCheckpointsCount, neededCheckpoints());
        checkWin();
    }
}

void CheckPointsType::checkWin() {
    Log::info(std::to_string(passedCheckpointsCount));
    if (passedCheckpointsCount >= neededCheckpoints()) {
        GameManager::instance().doWinAction();
    }
}

void CheckPointsType::timerFinished() {
    GameManager::instance().doDeathAction(timePassedReason);
}

int CheckPointsType::calculateLevelStars() {
    GameManager& game = GameManager::instance();
    return StarRules::clockRule(game.timerTime, game.getCurrentLevel().goodFinishTime);
}

} // namespace hb
