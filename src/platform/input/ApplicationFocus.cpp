/*
 * Each event sets one of three flags, and the paused state derived from them is compared before
 * and after, so the caller gets a value only on a real change.
 */
#include "platform/input/ApplicationFocus.hpp"

namespace hb {

std::optional<bool> ApplicationFocus::apply(FocusEvent event) {
    const bool wasPaused = paused();
    switch (event) {
    case FocusEvent::FocusLost:
        focused_ = false;
        break;
    case FocusEvent::FocusGained:
        focused_ = true;
        break;
    case FocusEvent::Minimised:
        minimised_ = true;
        break;
    case FocusEvent::Restored:
        minimised_ = false;
        break;
    case FocusEvent::EnteredBackground:
        background_ = true;
        break;
    case FocusEvent::EnteredForeground:
        background_ = false;
        break;
    }
    // Restored arriving before FocusGained ends here: focused_ is still false, so the game stays
    // paused.
    if (paused() == wasPaused) {
        return std::nullopt;
    }
    return paused();
}

} // namespace hb
