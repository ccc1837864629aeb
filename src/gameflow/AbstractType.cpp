/*
 * Replaces the game manager's checkpoint text with passed and total, such as "3/7".
 */
#include "gameflow/AbstractType.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

void AbstractType::showCheckpointCount(int passed, int total) {
    GameManager::instance().checkPointInfo = std::to_string(passed) + "/" + std::to_string(total);
}

} // namespace hb
