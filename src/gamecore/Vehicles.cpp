/*
 * Turns a constant table into vehicles and answers lookups by name, by position and by stars. The
 * constructor does the building: a row's index becomes the id, add stores the vehicle and indexes
 * its name, and createVehicleNameMap then pairs positions with names. A lookup by position goes
 * through both maps, from position to name and from name to the slot in the vector. The pointers
 * handed out point into that vector, so they hold only while it does not grow; it grows in the
 * constructor alone.
 */
#include "gamecore/Vehicles.hpp"

#include "gamecore/GameCore.hpp"

#include <array>
#include <cstdint>

namespace hb {
namespace {

// Plain character pointers and numbers, so that the table can be constexpr; the Vehicle makes its
// own strings from them.
struct CatalogueRow {
    const char* name;
    const char* brand;
    float engine;
    float speed;
    float brakes;
    float controls;
    std::int32_t minStarsToUnlock;
    std::int32_t price;
    const char* achievementName;
};

// In id order; the name is also the truck asset's name, so row 13 keeps its spelling.
constexpr std::array<CatalogueRow, 14> catalogue{{
    {"Ford F550", "Ford F550", 0.1f, 1.0f, 0.4f, 0.1f, 0, 0, ""},
    {"Belarus 922", "Belarus 922", 0.4f, 0.3f, 0.6f, 0.3f, 0, 5500, ""},
    {"Cargostar 1710", "Cargostar 1710", 0.1f, 0.5f, 0.5f, 0.5f, 25, 7000, "achievement_cargostar_1710"},
    {"Mack Superliner", "Mack Superliner", 0.2f, 0.6f, 0.5f, 0.2f, 42, 11000, "achievement_mack_superliner"},
    {"AM General M939", "AM General M939", 0.5f, 0.5f, 0.5f, 0.1f, 56, 15000, "achievement_am_general_m939"},
    {"Man TGX", "Man TGX", 1.0f, 0.5f, 0.4f, 0.2f, 70, 20000, "achievement_man_tgx"},
    {"Mack DM600", "Mack DM600", 0.5f, 0.6f, 0.5f, 0.9f, 85, 29000, "achievement_mack_dm600"},
    {"Man TGA Mixer", "Man TGA Mixer", 0.3f, 0.7f, 0.5f, 0.6f, 99, 36000, "achievement_man_tga_mixer"},
    {"Man TGM", "Man TGM", 0.7f, 0.7f, 0.8f, 0.5f, 113, 40000, "achievement_man_tgm"},
    {"Iveco Stralis", "Iveco Stralis", 0.6f, 0.7f, 0.7f, 0.6f, 127, 50000, "achievement_iveco_stralis"},
    {"Scania R730", "Scania R730", 0.7f, 0.7f, 0.8f, 0.2f, 141, 75000, "achievement_scania_r730"},
    {"Daf XF105", "Daf XF105", 0.6f, 0.5f, 0.7f, 0.3f, 155, 87500, "achievement_daf_xf105"},
    {"Komatsu HA250", "Komatsu HA250", 3.0f, 0.7f, 1.0f, 0.3f, 169, 100000, "achievement_komatsu_ha250"},
    {"Caterpiller 777", "Caterpillar 777", 3.0f, 0.5f, 1.0f, 1.0f, 183, 150000,
     "achievement_caterpiller_777"},
}};

} // namespace

Vehicles& Vehicles::instance() {
    return GameCore::current().get<Vehicles>();
}

Vehicles::Vehicles() {
    // The id is the row index, so moving a row changes the id, and with it the key under which
    // ownership is stored.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CatalogueRow& row = catalogue[i];
        Vehicle vehicle(static_cast<std::int32_t>(i), row.name, row.brand, row.engine, row.speed, row.brakes,
                        row.controls);
        vehicle.minStarsToUnlock = row.minStarsToUnlock;
        vehicle.achievementName = row.achievementName;
        vehicle.price = row.price;
        if (i == 0) {
            // The first vehicle is the player's from the start, on every build of the catalogue.
            vehicle.buy();
        }
        add(std::move(vehicle));
    }
    // Runs after the last add, since the map is filled from the finished vector.
    createVehicleNameMap();
}

// The name is indexed before the vehicle is moved away, and the size at that moment is the slot it
// is about to take. With a duplicate name, emplace would keep the first entry.
void Vehicles::add(Vehicle vehicle) {
    byName_.emplace(vehicle.name, vehicles_.size());
    vehicles_.push_back(std::move(vehicle));
}

void Vehicles::createVehicleNameMap() {
    vehicleNameMap_.clear();
    int position = 0;
    for (const Vehicle& vehicle : vehicles_) {
        vehicleNameMap_.emplace(position++, vehicle.name);
    }
}

// The map's transparent comparator lets a string_view be looked up without building a string.
const Vehicle* Vehicles::getByName(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &vehicles_[found->second];
}

const Vehicle* Vehicles::getByIndex(int index) const {
    const auto found = vehicleNameMap_.find(index);
    return found == vehicleNameMap_.end() ? nullptr : getByName(found->second);
}

// Going from 24 to 26 stars returns the Cargostar 1710, which needs 25. Going from 20 to 60
// crosses 25, 42 and 56, yet still returns only the Cargostar, the first in order.
const Vehicle* Vehicles::getUnlockedVehicle(int starsBefore, int starsAfter) const {
    for (const Vehicle& vehicle : vehicles_) {
        if (starsBefore < vehicle.minStarsToUnlock && vehicle.minStarsToUnlock <= starsAfter) {
            return &vehicle;
        }
    }
    return nullptr;
}

std::vector<std::string> Vehicles::getVehicleNames() const {
    std::vector<std::string> names;
    names.reserve(vehicles_.size());
    for (const Vehicle& vehicle : vehicles_) {
        names.push_back(vehicle.name);
    }
    return names;
}

} // namespace hb
