#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// Pedal operations for button callbacks, logged as they come.
class GameUIEventController : public Behaviour {
    HB_BEHAVIOUR(GameUIEventController, Behaviour)

public:
    void gasPedal();
    void reversePedal();
};

} // namespace hb
