#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

namespace hb {

class Collider;

// One stop of a waypoint controller (its parent): reaching it moves the controller on.
class Waypoint : public Behaviour {
    HB_BEHAVIOUR(Waypoint, Behaviour)

public:
    void start() override;
    void onTriggerEnter(Collider& other) override;

private:
    Handle<GameObject> controller_;
};

} // namespace hb
