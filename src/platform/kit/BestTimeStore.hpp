#pragma once

#include "platform/core/Behaviour.hpp"

#include <optional>
#include <string>

namespace hb {

// Keeps the best time of each level and the clock of the run in progress. The level is the one
// named by the "LevelID" key; its best time lives under "Minutes"/"Seconds" + index, with "First" +
// index = 3 once one is stored.
class BestTimeStore : public Behaviour {
    HB_BEHAVIOUR(BestTimeStore, Behaviour)

public:
    static constexpr int storedFlag = 3;

    HB_FIELD(int, totalScore, 0);
    std::string bestTimeText;    // shown by the finish panel
    std::string currentTimeText; // shown by the finish panel

    void start() override;
    void update() override;

    // The run's time so far, as whole minutes and the whole seconds within the minute.
    float minutes() const { return minutes_; }
    float seconds() const { return seconds_; }

    // Stores the run's time when the level has none yet or when the run beat it.
    void saveBestTime();
    std::string readBestTime() const;
    std::string readCurrentTime() const;

    // MM:SS with at least two digits each; seconds are rounded down.
    static std::string timeText(float minutes, float seconds);

private:
    struct BestTime {
        float minutes;
        float seconds;
    };
    // A best time longer than this cannot be stored by a run of the game.
    static constexpr float mostMinutes = 1e6f;

    static int levelIndex();
    // None while no whole best time is stored: a stored time that is no time at all counts as none.
    static std::optional<BestTime> storedBest();
    double startTime_ = 0;
    float minutes_ = 0;
    float seconds_ = 0;
};

} // namespace hb
