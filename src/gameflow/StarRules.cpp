#include "gameflow/StarRules.hpp"

namespace hb {

int StarRules::clockRule(float timerTime, float goodFinishTime) {
    if (timerTime >= goodFinishTime) {
        return 3;
    }
    // Formed in double so that, say, 65 s left of a good time of 100 s still counts as 65 %.
    return static_cast<double>(goodFinishTime) * 0.65 <= static_cast<double>(timerTime) ? 2 : 1;
}

int StarRules::elapsedTimeRule(float elapsed, float goodFinishTime) {
    if (elapsed <= goodFinishTime) {
        return 3;
    }
    return elapsed <= goodFinishTime * 1.25f ? 2 : 1;
}

int StarRules::cargoRule(float itemsPercent, float minItemPercent) {
    if (itemsPercent >= minItemPercent * 3) {
        return 3;
    }
    return itemsPercent >= minItemPercent * 2 ? 2 : 1;
}

} // namespace hb
