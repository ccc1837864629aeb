#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

namespace hb {

// Shows one of four speedometer designs, chosen by the selected vehicle's name.
class OLDSpeedometerScript : public Behaviour {
    HB_BEHAVIOUR(OLDSpeedometerScript, Behaviour)

public:
    void start() override;

    HB_FIELD(Handle<GameObject>, speedometer1, {});
    HB_FIELD(Handle<GameObject>, speedometer2, {});
    HB_FIELD(Handle<GameObject>, speedometer3, {});
    HB_FIELD(Handle<GameObject>, speedometer4, {}); // every name not listed
};

} // namespace hb
