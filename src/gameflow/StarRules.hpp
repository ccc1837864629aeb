#pragma once

namespace hb {

// How many stars (1 to 3) a win is worth, by the game types' three rules.
class StarRules {
public:
    // Level clock left against the good time: 3 from it on, 2 from 65 % of it on.
    static int clockRule(float timerTime, float goodFinishTime);
    // Seconds since the start against the good time: 3 within it, 2 within 1.25 times it.
    static int elapsedTimeRule(float elapsed, float goodFinishTime);
    // Cargo kept against the least share: 3 from three times it on, 2 from twice it on.
    static int cargoRule(float itemsPercent, float minItemPercent);
};

} // namespace hb
