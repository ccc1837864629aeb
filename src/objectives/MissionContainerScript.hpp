#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// Marks one level's course under "Missions" (start, checkpoints, finish), in catalogue order.
class MissionContainerScript : public Behaviour {
    HB_BEHAVIOUR(MissionContainerScript, Behaviour)
};

} // namespace hb
