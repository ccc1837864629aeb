#pragma once

#include "gamecore/Job.hpp"
#include "platform/core/Math.hpp"

#include <optional>

namespace hb {

// The free-roam job: the one taken last (kept after its delivery or failure until a new one or a break
// clears it), where it goes and whether it is under way.
struct JobState {
    std::optional<Job> currentJob;
    Vec3 jobDestinationPosition{0, 0, 0}; // zero while no job runs
    bool isJobStarted = false;
};

} // namespace hb
