#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// A lamp that glows only in the dark: in a scene lit as by day (see LightShaft::darkness) its light on
// the same object is off and its glass shows no glow of its own. The sections are shared by the day
// and the night driving scenes, so the lamp asks the scene it joins.
class NightGlow : public Behaviour {
    HB_BEHAVIOUR(NightGlow, Behaviour)

public:
    void start() override;
};

} // namespace hb
