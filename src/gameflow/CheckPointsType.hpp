#pragma once

#include "gameflow/AbstractType.hpp"
#include "gameflow/CheckpointCourse.hpp"

namespace hb {

// "checkpoints": wins when the level's number of checkpoints has been passed; the finish does nothing.
class CheckPointsType : public AbstractType {
public:
    void gameStart() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    int calculateLevelStars() override;

    // Only the passed count counts: the checkpoints placed are not registered.
    CheckpointCourse course;

private:
    static int neededCheckpoints();
};

} // namespace hb
