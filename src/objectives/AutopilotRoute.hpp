#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <vector>

namespace hb {

// The line a level's course is meant to be driven along, in driving order; the autopilot follows it.
// Players never see it.
class AutopilotRoute : public Behaviour {
    HB_BEHAVIOUR(AutopilotRoute, Behaviour)

public:
    std::vector<Vec3> points;  // world space
    float cruiseSpeed = 12.0f; // m/s the course allows on its straights
};

} // namespace hb
