#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// The truck's drivetrain and its cargo.
class TruckController : public Behaviour {
    HB_BEHAVIOUR(TruckController, Behaviour)

public:
    // Loads cargo set itemIndex (negative: none) on the truck and its trailer.
    void enableItems(int itemIndex);
    // Removes the truck's and the trailer's cargo.
    void deleteCurrentItems();
};

} // namespace hb
