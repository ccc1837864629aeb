/*
 * Maps each cargo type to a fixed fraction: Barrel1's 0.09 on a 10,000 kg truck means 900 kg.
 */
#include "gamecore/Job.hpp"

namespace hb {

float Job::getItemMassPercentage() const {
    switch (item) {
    case ItemType::Wood:
        return 0.10f;
    case ItemType::Barrel1:
        return 0.09f;
    case ItemType::Barrel2:
        return 0.10f;
    case ItemType::Box1:
        return 0.05f;
    case ItemType::Box2:
        return 0.06f;
    }
    // Reached when item holds a number outside the enum; such cargo adds no mass.
    return 0.0f;
}

} // namespace hb
