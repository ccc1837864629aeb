/*
 * Looks the selected vehicle's name up in the design lists at start and activates the matching
 * object. It deactivates nothing, so the other designs keep the state the scene gave them.
 */
#include "ui/OLDSpeedometerScript.hpp"

#include "gamecore/Registry.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace hb {

HB_DEFINE_BEHAVIOUR(OLDSpeedometerScript) {}

namespace {

// The vehicles of the first three designs; every other name gets the fourth.
const std::array<std::vector<std::string_view>, 3> designVehicles{{
    {"Honda CRV", "Jeep Grand Cherokee", "Ford Excursion", "Porche Cayene", "Range Rover"},
    {"BMW X5", "Toyota Land Cruiser", "Ford Escape"},
    {"Truck 1", "Infiniti JX35", "Land Rover", "Dodge"},
}};

} // namespace

void OLDSpeedometerScript::start() {
    const std::string vehicle = Registry::getSelectedVehicle();
    // Same order as designVehicles, because the index found there picks from here.
    const std::array<Handle<GameObject>*, 3> designs{&speedometer1, &speedometer2, &speedometer3};
    Handle<GameObject>* chosen = &speedometer4;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // The match is exact, including case and spaces, so a list entry has to be spelled like
        // the stored vehicle name.
        if (std::ranges::find(designVehicles[i], vehicle) != designVehicles[i].end()) {
            chosen = designs[i];
            break;
        }
    }
    if (*chosen) {
        (*chosen)->setActive(true);
    }
}

} // namespace hb
