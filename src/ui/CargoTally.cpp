/*
 * Picks the one load that counts and returns its two item counts.
 */
#include "ui/CargoTally.hpp"

#include "gameflow/GameManager.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/TruckController.hpp"

namespace hb {

std::optional<CargoTally> CargoTally::of(const TruckController* truck, const TrailerController* trailer) {
    if (truck == nullptr) {
        return std::nullopt;
    }
    // A trailer alone is not enough: on a level without hasTrailer the truck's own cargo counts.
    const bool towing = trailer != nullptr && GameManager::instance().getCurrentLevel().hasTrailer;
    const CargoLoad& load = towing ? trailer->cargo() : truck->cargo();
    if (load.itemsCount() <= 0) {
        return std::nullopt;
    }
    return CargoTally{load.itemsCurrentCount(), load.itemsCount()};
}

} // namespace hb
