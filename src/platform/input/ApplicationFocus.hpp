#pragma once

#include <optional>

namespace hb {

// What the system tells the game about its window and its place among the running apps.
enum class FocusEvent { FocusLost, FocusGained, Minimised, Restored, EnteredBackground, EnteredForeground };

// Folds the focus, minimise and background events into two states: paused (the game is not in front
// of the player: its behaviours get the pause hook) and minimised (nothing to show: the game does not
// step). Each event reports whether the paused state changed, so a focus loss followed by a minimise
// pauses once.
class ApplicationFocus {
public:
    // The new paused state when this event changed it.
    std::optional<bool> apply(FocusEvent event);

    bool paused() const { return !focused_ || minimised(); }
    bool minimised() const { return minimised_ || background_; }

private:
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
};

} // namespace hb
