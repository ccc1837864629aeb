#pragma once

#include "controls/PedalScript.hpp"

namespace hb {

// The reverse pedal graphic.
class ReversePedalScript : public PedalScript {
    HB_BEHAVIOUR(ReversePedalScript, PedalScript)

protected:
    float axis() const override;
};

} // namespace hb
