#pragma once

#include <optional>

namespace hb {

class TruckController;
class TrailerController;

// How much of a level's cargo is still aboard: in the trailer on a level that tows one, else in the
// truck's bed. None before the truck is in, or when it carries no cargo.
struct CargoTally {
    int aboard = 0;
    int loaded = 0;

    static std::optional<CargoTally> of(const TruckController* truck, const TrailerController* trailer);
};

} // namespace hb
