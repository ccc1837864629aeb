#pragma once

#include "controls/PedalScript.hpp"

namespace hb {

// The gas pedal graphic.
class GasPedalScript : public PedalScript {
    HB_BEHAVIOUR(GasPedalScript, PedalScript)

protected:
    float axis() const override;
};

} // namespace hb
