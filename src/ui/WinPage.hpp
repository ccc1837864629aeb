#pragma once

#include "gamecore/LevelEvents.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"
#include "ui/CargoTally.hpp"

#include <optional>
#include <string>

namespace hb {

// The texts of the in-game menu's win page, found by name: the experience and the money gained, each
// a text among the children of its item and hidden with its row on a replay, and the win message.
// What the menu lacks is skipped.
class WinPage {
public:
    static constexpr const char* experienceItem = "ExperienceChangeDisplay";
    static constexpr const char* moneyItem = "MoneyChangeDisplay";
    static constexpr const char* messageItem = "LevelWinMessage";
    // Texts of the page found by name, each in a row of its own.
    static constexpr const char* timeValue = "TimeValue";
    static constexpr const char* bestValue = "BestValue";
    static constexpr const char* cargoValue = "CargoValue";
    // The best winning time of a catalogue level, seconds from its start.
    static std::string bestTimeKey(int levelId) { return "best_time_" + std::to_string(levelId); }

    static WinPage find();

    // A replay hides the reward rows (the row of a reward text is the object two levels above it) and
    // says so; a first win shows the money paid and the stars.
    void show(const LevelWon& won);
    // The time of this win, the best time of the level (this one when it beat the stored one) and,
    // on a level with cargo, how much of it was kept; rows with nothing to tell are hidden.
    void showRun(float seconds, int levelId, std::optional<CargoTally> cargo);

private:
    Handle<ui::Text> experience_;
    Handle<ui::Text> money_;
    Handle<ui::Text> message_;
    Handle<ui::Text> time_;
    Handle<ui::Text> best_;
    Handle<ui::Text> cargo_;
};

} // namespace hb
