/*
 * Raises the gas or reverse flag in the shared control state and never lowers it;
 * InputManager::update clears both once no touch is left.
 */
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
    InputManager::controls().gasPedal = true;
}

void GameUIEventController::reversePedal() {
    Log::info("reverse");
    InputManager::controls().reversePedal = true;
}

} // namespace hb
