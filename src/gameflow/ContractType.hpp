#pragma once

#include "gameflow/AbstractType.hpp"
#include "gameflow/CheckpointCourse.hpp"

namespace hb {

// "contract": the finish wins after every registered checkpoint and with enough cargo left; losing all
// cargo or the trailer loses; stars by the cargo kept.
class ContractType : public AbstractType {
public:
    static constexpr const char* allItemsLostReason = "You've lost all items!";

    void gameStart() override;
    void registerCheckpoint() override;
    void enterPositionEvent(const std::string& info) override;
    void checkWin() override;
    void timerFinished() override;
    void updateContractPercent(float percent) override;
    void trailerBroken() override;
    int calculateLevelStars() override;

    CheckpointCourse course;

private:
    float itemsPercent = 100;
};

} // namespace hb
