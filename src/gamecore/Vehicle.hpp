#pragma once

#include <cstdint>
#include <string>

namespace hb {

// One drivable vehicle of the catalogue. Its name is its identity everywhere: the catalogue key,
// the stored selection and the truck asset under "Trucks/".
class Vehicle {
public:
    std::int32_t id = 0;
    std::string name;
    std::string brand; // the title shown in the garage
    // Ratings shown as bars in the garage; they do not feed the truck's physics.
    float engine = 0.f;
    float speed = 0.f;
    float brakes = 0.f;
    float controls = 0.f;
    std::int32_t itemCount = 0;
    std::int32_t minStarsToUnlock = 0;
    std::int32_t price = 0;
    std::string achievementName;

    Vehicle(std::int32_t id, std::string name, std::string brand, float engine, float speed, float brakes,
            float controls);
    Vehicle(std::int32_t id, std::string name);

    // Marks the vehicle as owned; charging its price is the caller's business.
    void buy() const;
    // Only a stored 1 counts as owned.
    bool isOwned() const;
    // "is_" + id + "_owned"
    std::string ownershipKey() const;
};

} // namespace hb
