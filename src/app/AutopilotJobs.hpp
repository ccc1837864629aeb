#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

#include <optional>
#include <vector>

namespace hb {
class JobStation;
class TakeJobMenuScript;
} // namespace hb

namespace hb::app {

// The autopilot's errands in free roam, done as a player does them: drive to the nearest station, take
// the first job the truck can take there, drive it to its destination and take the next one there.
// A station with nothing the truck can take is left for the next nearest.
class AutopilotJobs {
public:
    // Where to drive now, after pressing whatever button of the job panels is up; none outside free
    // roam, in a test drive or in a world without stations.
    std::optional<Vec3> goal(Vec3 truckPosition);

private:
    static bool freeRoam();
    void chooseJob();
    std::optional<Vec3> nearestStation(Vec3 truckPosition) const;
    bool tried(JobStation& station) const;

    std::vector<Handle<JobStation>> tried_;
    Handle<TakeJobMenuScript> jobList_;
};

} // namespace hb::app
