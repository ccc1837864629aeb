/*
 * Turns position events into progress on the checkpoint course and ends the level through
 * GameManager. Checkpoints register with the course first, and each checkpoint event then counts
 * one pass. The finish event wins only through checkWin, so crossing the line too early changes
 * nothing and it can be crossed again later.
 */
#include "gameflow/OffroadType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"

namespace hb {

void OffroadType::registerCheckpoint() {
    course.registerCheckpoint();
}

void OffroadType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        course.pass();
    } else if (info == finishEvent) {
        checkWin();
    }
}

void OffroadType::checkWin() {
    if (course.allRegisteredPassed()) {
        GameManager::instance().doWinAction();
    }
}

void OffroadType::timerFinished() {
    CheckpointCourse::timeUp();
}

int OffroadType::calculateLevelStars() {
    GameManager& game = GameManager::instance();
    // Time that CheckpointScript::makePassed adds to timerTime counts here too. With a good time
    // of 100 s, 100 s left gives 3 stars, 65 s gives 2 and 64 s gives 1.
    return StarRules::clockRule(game.timerTime, game.getCurrentLevel().goodFinishTime);
}

} // namespace hb
