/*
 * Remembers the last reported cargo share as the job's pay factor and turns a lost load or trailer
 * into a failed job instead of a lost level.
 */
#include "gameflow/FreeType.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

void FreeType::gameStart() {
    itemsPercent = 100;
}

void FreeType::updateContractPercent(float percent) {
    itemsPercent = percent;
    if (percent <= 0) {
        GameManager::instance().contractFailedEvent(jobItemsLostReason);
    }
}

void FreeType::trailerBroken() {
    GameManager::instance().contractFailedEvent(jobTrailerBrokenReason);
}

float FreeType::calculateContractRewardMultiplier() {
    // A share of 75 percent gives 0.75; the value is not clamped here.
    return itemsPercent / 100;
}

} // namespace hb
