/*
 * Ends a race through GameManager: the finish event wins outright, while a broken trailer or a
 * clock run out goes to a losing path. It keeps no state of its own, so the stars are worked out
 * from the manager's start time and the current level when asked for.
 */
#include "gameflow/RacingType.hpp"

#include "gameflow/CheckpointCourse.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"
#include "platform/core/Time.hpp"

namespace hb {

void RacingType::enterPositionEvent(const std::string& info) {
    if (info == finishEvent) {
        GameManager::instance().doWinAction();
    }
}

void RacingType::timerFinished() {
    CheckpointCourse::timeUp();
}

void RacingType::trailerBroken() {
    GameManager::instance().doDeathAction(trailerBrokenReason);
}

int RacingType::calculateLevelStars() {
    GameManager& game = GameManager::instance();
    const float elapsed = static_cast<float>(Time::time()) - game.gameStartTime;
    // With a good time of 80 s the limit for 2 stars is 80 * 1.25 = 100 s: 80 s gives 3 stars, 100
    // s gives 2 and 101 s gives 1.
    return StarRules::elapsedTimeRule(elapsed, game.getCurrentLevel().goodFinishTime);
}

} // namespace hb
