#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// A water volume that wrecks the player's truck: the level is lost and the saved free-roam position
// is forgotten, so the next free-roam game does not start in the water.
class WaterScript : public Behaviour {
    HB_BEHAVIOUR(WaterScript, Behaviour)

public:
    static constexpr const char* playerLayer = "Player";
    static constexpr const char* reason = "CRASH...";

    void onTriggerEnter(Collider& other) override;
};

} // namespace hb
