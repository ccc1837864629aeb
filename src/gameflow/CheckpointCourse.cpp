/*
 * Keeps the two checkpoint counters and rewrites the game manager's checkpoint text after each
 * change.
 */
#include "gameflow/CheckpointCourse.hpp"

#include "gameflow/GameManager.hpp"

#include <string>

namespace hb {

// Three checkpoints registering before one is passed show "0/1", "0/2" and "0/3".
void CheckpointCourse::registerCheckpoint() {
    ++registeredCheckpointsCount;
    showCount(registeredCheckpointsCount);
}

void CheckpointCourse::pass() {
    pass(registeredCheckpointsCount);
}

// The count is not capped at the total, so passing more shows a text such as "6/5".
void CheckpointCourse::pass(int total) {
    ++passedCheckpointsCount;
    showCount(total);
}

void CheckpointCourse::showCount(int total) const {
    GameManager::instance().checkPointInfo =
        std::to_string(passedCheckpointsCount) + "/" + std::to_string(total);
}

void CheckpointCourse::timeUp() {
    GameManager::instance().doDeathAction(timePassedReason);
}

} // namespace hb
