/*
 * Keeps the on-screen steering controls in step with the setting: start applies it, update polls
 * for a change, and both use refreshControls to show the result.
 */
#include "controls/ControlTypeSwitcher.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ControlTypeSwitcher) {
    type.method("refreshControls", &ControlTypeSwitcher::refreshControls);
}

void ControlTypeSwitcher::start() {
    currentControlType = GameSettings::getControlType();
    refreshControls();
}

void ControlTypeSwitcher::update() {
    // The 40th update gives 40 % 40 = 0 and goes on to the check; the 39 before it return here.
    if (++frameCounter % framesBetweenChecks != 0) {
        return;
    }
    frameCounter = 0;
    const GameSettings::controlType setting = GameSettings::getControlType();
    if (setting != currentControlType) {
        currentControlType = setting;
        refreshControls();
    }
}

void ControlTypeSwitcher::refreshControls() {
    using controlType = GameSettings::controlType;
    if (steeringWheel) {
        steeringWheel->setActive(currentControlType == controlType::SWheel);
    }
    if (leftRightButtons) {
        leftRightButtons->setActive(currentControlType == controlType::LRButtons);
    }
}

} // namespace hb
