#pragma once

#include "platform/core/Behaviour.hpp"
#include "ui/ProgressBarScript.hpp"

namespace hb {

class Vehicle;

// Shows the selected vehicle's four ratings as bars, set again only when the selection changes.
class ObjectParameterManager : public Behaviour {
    HB_BEHAVIOUR(ObjectParameterManager, Behaviour)

public:
    HB_FIELD(Handle<ProgressBarScript>, engineProgress, {});
    HB_FIELD(Handle<ProgressBarScript>, speedProgress, {});
    HB_FIELD(Handle<ProgressBarScript>, brakesProgress, {});
    HB_FIELD(Handle<ProgressBarScript>, controlsProgress, {});

    void update() override;

private:
    const Vehicle* currentVehicle = nullptr; // the vehicle last shown
};

} // namespace hb
