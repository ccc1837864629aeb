#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// The towed trailer: its cargo, its wheels and the break from the truck.
class TrailerController : public Behaviour {
    HB_BEHAVIOUR(TrailerController, Behaviour)

public:
    // True once a trailer has broken away; cleared when a trailer starts.
    static bool trailerBroken;
};

} // namespace hb
