/*
 * Keeps the control-type and speed-unit selectors in step with GameSettings. At start the stored
 * values are shown; after that a button passes an option index, which is checked, shown on both
 * selectors, stored, reported and answered with a click. Indices count from 0 while the stored
 * enums count from 1, so each crossing adds or takes off 1.
 */
#include "ui/MainSettingsChanger.hpp"

#include "platform/core/Log.hpp"
#include "player/GameSettings.hpp"
#include "services/NativeController.hpp"
#include "services/SoundEffects.hpp"

#include <string>

namespace hb {
namespace {

// A button bound to an option that does not exist is a fault of the scene data.
bool isOption(int index, const char* operation) {
    if (index == 0 || index == 1) {
        return true;
    }
    Log::error(std::string("MainSettingsChanger.") + operation + ": option " + std::to_string(index) +
               " does not exist (0 or 1)");
    return false;
}

// The inactive selector gets the other option: index 0 sends it 1, and index 1 sends it 0. Either
// selector may be unset.
void showOption(const Handle<StateSwitcher>& active, const Handle<StateSwitcher>& inactive, int index) {
    if (active) {
        active->SwitchState(index);
    }
    if (inactive) {
        inactive->SwitchState(1 - index);
    }
}

void playSettingClick() {
    if (SoundEffects* sounds = SoundEffects::instance()) {
        sounds->playSound(sounds->buttonClick2);
    }
}

} // namespace

HB_DEFINE_BEHAVIOUR(MainSettingsChanger) {
    type.method("changeControlType", &MainSettingsChanger::changeControlType);
    type.method("changeSpeedUnit", &MainSettingsChanger::changeSpeedUnit);
}

void MainSettingsChanger::start() {
    // A stored value of 2 shows option 1.
    showOption(activeControlTypeSelector, inactiveControlTypeSelector,
               static_cast<int>(GameSettings::getControlType()) - 1);
    showOption(activeSpeedUnitSelector, inactiveSpeedUnitSelector,
               static_cast<int>(GameSettings::getSpeedUnits()) - 1);
}

void MainSettingsChanger::changeControlType(int index) {
    // A bad index stops here, before it can reach a selector or be cast to an enum value.
    if (!isOption(index, "changeControlType")) {
        return;
    }
    showOption(activeControlTypeSelector, inactiveControlTypeSelector, index);
    const auto value = static_cast<GameSettings::controlType>(index + 1);
    GameSettings::setControlType(value);
    NativeController::trackEvent("Set " + std::string(GameSettings::nameOf(GameSettings::getControlType())));
    playSettingClick();
    GameSettings::setControlType(value);
}

void MainSettingsChanger::changeSpeedUnit(int index) {
    if (!isOption(index, "changeSpeedUnit")) {
        return;
    }
    showOption(activeSpeedUnitSelector, inactiveSpeedUnitSelector, index);
    GameSettings::setSpeedUnits(static_cast<GameSettings::speedUnits>(index + 1));
    // The reported name is read back from the settings, so the store has to come first.
    NativeController::trackEvent("Set " + std::string(GameSettings::nameOf(GameSettings::getSpeedUnits())));
    playSettingClick();
}

} // namespace hb
