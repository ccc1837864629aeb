#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "ui/StateSwitcher.hpp"

namespace hb {

// The menu's two setting selectors: each choice shows itself on its selectors, is stored and is
// reported to analytics. Index 0 is the first option (buttons, km/h), 1 the second (wheel, mph).
class MainSettingsChanger : public Behaviour {
    HB_BEHAVIOUR(MainSettingsChanger, Behaviour)

public:
    // Shows the stored choices.
    void start() override;
    void changeControlType(int index);
    void changeSpeedUnit(int index);

    HB_FIELD(Handle<StateSwitcher>, activeControlTypeSelector, {});
    HB_FIELD(Handle<StateSwitcher>, inactiveControlTypeSelector, {});
    HB_FIELD(Handle<StateSwitcher>, activeSpeedUnitSelector, {});
    HB_FIELD(Handle<StateSwitcher>, inactiveSpeedUnitSelector, {});
};

} // namespace hb
