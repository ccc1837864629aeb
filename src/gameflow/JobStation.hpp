#pragma once

#include "gamecore/Job.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <vector>

namespace hb {

// A free-roam job station as the game flow sees it: the jobs it offers and the point a truck lost
// nearby is put back at. The station's scene component (JobPositionScript) builds on it.
class JobStation : public Behaviour {
    HB_BEHAVIOUR(JobStation, Behaviour)

public:
    HB_FIELD(std::vector<Job>, jobs, {}); // in list order
    // Optional; the station's own transform serves when it is not set.
    HB_FIELD(Handle<GameObject>, spawnPoint, {});

    // Where a truck is put back: the spawn point's transform, else the station's own.
    const Transform& respawnPoint() const;
};

} // namespace hb
