/*
 * Judges a delivery by the checkpoints passed and the cargo share last reported. Checkpoint events
 * only count; the finish event runs the win test, and a lost trailer, an empty load or the clock's
 * end loses at once.
 */
#include "gameflow/ContractType.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/StarRules.hpp"

namespace hb {

void ContractType::gameStart() {
    itemsPercent = 100;
}

void ContractType::registerCheckpoint() {
    course.registerCheckpoint();
}

void ContractType::enterPositionEvent(const std::string& info) {
    if (info == checkpointEvent) {
        course.pass();
    } else if (info == finishEvent) {
        checkWin();
    }
}

void ContractType::checkWin() {
    GameManager& game = GameManager::instance();
    // A finish reached too early changes nothing, and a later finish event tests again. With no
    // checkpoints registered, 0 >= 0 leaves the cargo as the only condition.
    if (itemsPercent >= game.getCurrentLevel().minItemPercent && course.allRegisteredPassed()) {
        game.doWinAction();
    }
}

void ContractType::timerFinished() {
    CheckpointCourse::timeUp();
}

void ContractType::updateContractPercent(float percent) {
    // Stored before the loss is reported, so the share is current for whatever reads it next.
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
