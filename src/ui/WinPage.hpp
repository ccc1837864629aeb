#pragma once

#include "gamecore/LevelEvents.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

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

    static WinPage find();

    // A replay hides the reward rows (the row of a reward text is the object two levels above it) and
    // says so; a first win shows the money paid and the stars.
    void show(const LevelWon& won);

private:
    Handle<ui::Text> experience_;
    Handle<ui::Text> money_;
    Handle<ui::Text> message_;
};

} // namespace hb
