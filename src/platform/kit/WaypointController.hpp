#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

#include <vector>

namespace hb {

// Leads along a list of waypoints: each "ChangeTarget" message (sent by the waypoint the truck just
// reached) makes the next one the target; the message after the last one removes the arrow and the
// controller itself.
class WaypointController : public Behaviour {
    HB_BEHAVIOUR(WaypointController, Behaviour)

public:
    HB_FIELD(std::vector<Handle<Transform>>, waypoints, {}); // in driving order
    HB_FIELD(Handle<GameObject>, arrow, {}); // points at the current target; removed at the end

    void start() override;
    void update() override;
    void ChangeTarget();

    // The waypoint to reach next; null once all are reached.
    Transform* currentTarget() const;

private:
    std::size_t current_ = 0;
};

} // namespace hb
