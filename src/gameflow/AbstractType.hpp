#pragma once

#include <string>

namespace hb {

// The rules of one game type: the world reports a level's events, the handler keeps its counters and
// decides win, loss, stars and, in free roam, the share of a job's reward that is paid.
class AbstractType {
public:
    // The texts of enterPositionEvent.
    static constexpr const char* checkpointEvent = "checkpoint";
    static constexpr const char* finishEvent = "finish";
    // Why a level is lost, as the death popup shows it.
    static constexpr const char* trailerBrokenReason = "Trailer is broken";

    AbstractType() = default;
    virtual ~AbstractType() = default;
    AbstractType(const AbstractType&) = delete;
    AbstractType& operator=(const AbstractType&) = delete;

    virtual void gameStart() {}
    virtual void checkWin() {}
    virtual void timerFinished() {}
    virtual void trailerBroken() {}
    virtual void registerCheckpoint() {}
    // Share of the cargo still aboard, in percent.
    virtual void updateContractPercent(float /*percent*/) {}
    // "checkpoint" or "finish"; other texts are ignored.
    virtual void enterPositionEvent(const std::string& /*info*/) {}
    virtual int calculateLevelStars() { return 3; }
    virtual float calculateContractRewardMultiplier() { return 1.0f; }

    bool isGoodTime = true;
};

} // namespace hb
