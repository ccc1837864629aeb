#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

namespace hb {

// Shows one of four speedometer designs, chosen by the selected vehicle's name.
class OLDSpeedometerScript : public Behaviour {
    HB_BEHAVIOUR(OLDSpeedometerScript, Behaviour)

public:
    void start() override;

    Handle<GameObject> speedometer1;
    Handle<GameObject> speedometer2;
    Handle<GameObject> speedometer3;
    Handle<GameObject> speedometer4; // every name not listed
};

} // namespace hb
