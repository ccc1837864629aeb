#pragma once

#include "platform/core/EnumNames.hpp"
#include "platform/core/FieldInfo.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

#include <cstdint>
#include <string>

namespace hb {

// The kind of cargo a job carries.
enum class ItemType : std::int32_t { Wood = 0, Barrel1 = 1, Barrel2 = 2, Box1 = 3, Box2 = 4 };
HB_ENUM_NAMES(ItemType, Wood, Barrel1, Barrel2, Box1, Box2)

// One free-roam transport job; delivered at the station whose object has the destination's name.
struct Job {
    HB_RECORD(Job)
    HB_FIELD(std::string, title, {});
    HB_FIELD(std::int32_t, cost, 0);
    HB_FIELD(std::int32_t, reward, 0);
    HB_FIELD(std::int32_t, itemId, 0); // cargo set loaded for the job; negative = none
    HB_FIELD(Handle<GameObject>, destination, {});
    HB_FIELD(ItemType, item, ItemType::Wood);
    HB_FIELD(std::string, hintMessage, {}); // on the level hint line while the job runs
    // Only a truck that tows a trailer can take it: the long hauls.
    HB_FIELD(bool, needsTrailer, false);

    // The share of the truck's empty mass that the job's cargo adds.
    float getItemMassPercentage() const;
};

} // namespace hb
