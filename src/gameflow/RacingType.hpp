#pragma once

#include "gameflow/AbstractType.hpp"

namespace hb {

// "racing": the finish wins, checkpoints do not count; stars by the time taken.
class RacingType : public AbstractType {
public:
    void enterPositionEvent(const std::string& info) override;
    void timerFinished() override;
    void trailerBroken() override;
    int calculateLevelStars() override;
};

} // namespace hb
