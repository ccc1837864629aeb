#include "vehicle/WaterScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "player/PlayerModel.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(WaterScript) {}

void WaterScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().layer() != Physics::nameToLayer(playerLayer)) {
        return;
    }
    PlayerModel::instance().deleteSavedPositions();
    GameManager::instance().doDeathAction(reason);
}

} // namespace hb
