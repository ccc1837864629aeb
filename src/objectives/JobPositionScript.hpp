#pragma once

#include "gameflow/JobStation.hpp"

namespace hb {

// A free-roam job station in the scene: the jobs it offers and where a truck is put back after a
// death nearby.
class JobPositionScript : public JobStation {
    HB_BEHAVIOUR(JobPositionScript, JobStation)

public:
    using Job = hb::Job;
};

} // namespace hb
