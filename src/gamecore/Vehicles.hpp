#pragma once

#include "gamecore/Vehicle.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// The fixed catalogue of the fourteen drivable vehicles, built in code on first use. Lookups that
// miss give null.
class Vehicles {
public:
    // The run's catalogue, built on first use; building it marks vehicle 0 as owned.
    static Vehicles& instance();

    Vehicles();

    // Rebuilds the position → name map from the catalogue's order.
    void createVehicleNameMap();

    // Exact, case-sensitive lookup by name.
    const Vehicle* getByName(std::string_view name) const;
    // Position in catalogue order, which equals the vehicle's id.
    const Vehicle* getByIndex(int index) const;
    // The first vehicle in catalogue order with starsBefore < minStarsToUnlock <= starsAfter.
    const Vehicle* getUnlockedVehicle(int starsBefore, int starsAfter) const;
    std::vector<std::string> getVehicleNames() const;
    // The catalogue itself, in insertion order.
    const std::vector<Vehicle>& getLevels() const { return vehicles_; }

private:
    void add(Vehicle vehicle);

    std::vector<Vehicle> vehicles_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::map<int, std::string> vehicleNameMap_;
};

} // namespace hb
