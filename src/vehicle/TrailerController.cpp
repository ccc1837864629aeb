#include "vehicle/TrailerController.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(TrailerController) {}

bool TrailerController::trailerBroken = false;

} // namespace hb
