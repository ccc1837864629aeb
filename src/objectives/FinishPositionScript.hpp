#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

class Collider;

// The end of a level's course: the guide arrow's goal, and the "finish" event when the truck drives in.
class FinishPositionScript : public Behaviour {
    HB_BEHAVIOUR(FinishPositionScript, Behaviour)

public:
    void start() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace hb
