#pragma once

#include "gameflow/JobStation.hpp"

#include <vector>

namespace hb {

class Collider;

// A free-roam job station in the scene: a trigger volume that offers its jobs when the truck drives in
// and delivers the running job when it is its destination. While a job runs toward another station it
// turns inactive (its tag "InactiveJobRadarMarker") and ignores the truck; a station tagged neither way
// never changes and never reacts.
class JobPositionScript : public JobStation {
    HB_BEHAVIOUR(JobPositionScript, JobStation)

public:
    using Job = hb::Job;

    static constexpr const char* activeTag = "JobRadarMarker";
    static constexpr const char* inactiveTag = "InactiveJobRadarMarker";
    static constexpr const char* truckLayer = "Truck";
    static constexpr float refreshSeconds = 1.0f;

    // Optional looks of the two marker states, shown as the tag says.
    HB_FIELD(Handle<GameObject>, activeMarker, {});
    HB_FIELD(Handle<GameObject>, inactiveMarker, {});

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Sets the marker state from the game manager's current job.
    void refresh();
    bool isActive() const;

private:
    static bool isTruck(const Collider& collider);
    void showMarker();
    void forgetGoneColliders();

    // The truck's colliders inside the volume: the first one in enters the station, the last one out
    // leaves it, so a truck with a trailer counts once.
    std::vector<Handle<Collider>> inside_;
};

} // namespace hb
