#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// Pins a HUD object to the left or right screen edge for any aspect ratio, for a HUD camera that shows
// one world unit of screen height centred on x = 0.
class GameUIAnchor : public Behaviour {
    HB_BEHAVIOUR(GameUIAnchor, Behaviour)

public:
    // Moves the object to the chosen edge; left wins when both are set.
    void doRefresh();

    void start() override;

    HB_FIELD(bool, right, false);
    HB_FIELD(bool, left, false);
    HB_FIELD(bool, refresh, false); // re-pin every second, for screens that change size

private:
    float ratio = 1; // screen width / height
};

} // namespace hb
