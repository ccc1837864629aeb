#pragma once

#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

#include <cstdint>

namespace hb {

// The kind of cargo a job carries.
enum class ItemType : std::int32_t { Wood = 0, Barrel1 = 1, Barrel2 = 2, Box1 = 3, Box2 = 4 };

// One free-roam transport job; delivered at the station whose object has the destination's name.
struct Job {
    int cost = 0;
    int reward = 0;
    int itemId = 0; // cargo set loaded for the job; negative = none
    Handle<GameObject> destination;
    ItemType item = ItemType::Wood;

    // The share of the truck's empty mass that the job's cargo adds.
    float getItemMassPercentage() const;
};

} // namespace hb
