/*
 * Polls the selected vehicle and passes its ratings to the bars when the pointer differs from the
 * one last seen.
 */
#include "ui/ObjectParameterManager.hpp"

#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ObjectParameterManager) {}

namespace {

void show(Handle<ProgressBarScript>& bar, float rating) {
    if (bar) {
        // Ratings are fractions: 0.75 becomes 75, and setProgressStatus clamps anything outside 0
        // to 100.
        bar->setProgressStatus(rating * 100.0f);
    }
}

} // namespace

void ObjectParameterManager::update() {
    const Vehicle* selected = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    if (selected == currentVehicle) {
        return;
    }
    currentVehicle = selected;
    if (!selected) {
        return;
    }
    show(engineProgress, selected->engine);
    show(speedProgress, selected->speed);
    show(brakesProgress, selected->brakes);
    show(controlsProgress, selected->controls);
}

} // namespace hb
