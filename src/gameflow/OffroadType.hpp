#pragma once

#include "gameflow/AbstractType.hpp"
#include "gameflow/CheckpointCourse.hpp"

namespace hb {

// "offroad": the finish wins once every registered checkpoint was passed; stars by the clock left.
class OffroadType : public AbstractType {
public:
    void registerCheckpoint() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    int calculateLevelStars() override;

    CheckpointCourse course;
};

} // namespace hb
