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
    HB_FIELD(std::vector<Vec3>, points, {});                        // world space
    HB_FIELD(float, cruiseSpeed, 12.0f, Range{1, 40}, Unit{"m/s"}); // what the course allows on its straights
};

} // namespace hb
