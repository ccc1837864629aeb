#include "controls/GameUIEventController.hpp"

#include "controls/InputManager.hpp"
#include "platform/core/Log.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameUIEventController) {
    type.method("gasPedal", &GameUIEventController::gasPedal);
    type.method("reversePedal", &GameUIEventController::reversePedal);
}

void GameUIEventController::gasPedal() {
    Log::info("gas");
    InputManager::gasPedal = true;
}

void GameUIEventController::reversePedal() {
    Log::info("reverse");
    InputManager::reversePedal = true;
}

} // namespace hb
