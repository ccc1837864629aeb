#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <vector>

namespace hb {

// A free-roam job station: the jobs it offers and where a truck is put back after a death nearby.
class JobPositionScript : public Behaviour {
    HB_BEHAVIOUR(JobPositionScript, Behaviour)

public:
    // One transport job; delivered at the station whose object has the destination's name.
    struct Job {
        int cost = 0;
        int reward = 0;
        int itemId = 0; // cargo set loaded for the job; negative = none
        Handle<GameObject> destination;
    };

    std::vector<Job> jobs;
    // Optional; the station's own transform serves when it is not set.
    Handle<GameObject> spawnPoint;
};

} // namespace hb
