#include "vehicle/TruckController.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(TruckController) {
    type.method("enableItems", &TruckController::enableItems);
    type.method("deleteCurrentItems", &TruckController::deleteCurrentItems);
}

void TruckController::enableItems(int /*itemIndex*/) {}

void TruckController::deleteCurrentItems() {}

} // namespace hb
