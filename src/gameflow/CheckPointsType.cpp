/*
 * Plays a level won by passing a fixed number of checkpoints, read from the current level at each
 * use. A checkpoint event raises the course's count and then tests for the win, while the clock's
 * end goes to the course's shared loss.
 */
#include "gameflow/CheckPointsType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"
#include "platform/core/Log.hpp"

namespace hb {

int CheckPointsType::neededCheckpoints() {
    return GameManager::instance().getCurrentLevel().neededCheckpointsCount;
}

void CheckPointsType::gameStart() {
    course.showCount(neededCheckpoints());
}

void CheckPointsType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        // Counted before the test, so that the last checkpoint itself wins: with 5 needed, the
        // fifth event makes it 5 >= 5.
        course.pass(neededCheckpoints());
        checkWin();
    }
}

void CheckPointsType::checkWin() {
    Log::info(std::to_string(course.passedCheckpointsCount));
    if (course.passedCheckpointsCount >= neededCheckpoints()) {
        GameManager::instance().doWinAction();
    }
}

void CheckPointsType::timerFinished() {
    CheckpointCourse::timeUp();
}

int CheckPointsType::calculateLevelStars() {
    GameManager& game = GameManager::instance();
    return StarRules::clockRule(game.timerTime, game.getCurrentLevel().goodFinishTime);
}

} // namespace hb
