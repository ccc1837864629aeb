/*
 * Holds a vehicle's figures and records its purchase in the preference store, under a key made
 * from its id.
 */
#include "gamecore/Vehicle.hpp"

#include "platform/store/PreferenceStore.hpp"

namespace hb {

Vehicle::Vehicle(std::int32_t id, std::string name, std::string brand, float engine, float speed,
                 float brakes, float controls)
    : id(id)
    , name(std::move(name))
    , brand(std::move(brand))
    , engine(engine)
    , speed(speed)
    , brakes(brakes)
    , controls(controls) {}

Vehicle::Vehicle(std::int32_t id, std::string name)
    : id(id)
    , name(std::move(name)) {}

void Vehicle::buy() const {
    PreferenceStore::current().setInt(ownershipKey(), 1);
}

// A key never written reads as 0, so a vehicle is not owned until buy() has stored 1.
bool Vehicle::isOwned() const {
    return PreferenceStore::current().getInt(ownershipKey(), 0) == 1;
}

// Id 3 gives "is_3_owned". Ids must stay unique and unchanged, or a purchase would pass to another
// vehicle.
std::string Vehicle::ownershipKey() const {
    return "is_" + std::to_string(id) + "_owned";
}

} // namespace hb
