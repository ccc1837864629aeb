/*
 * Tells the truck from other colliders by its layer alone.
 */
#include "vehicle/WaterScript.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "player/PlayerModel.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(WaterScript) {}

void WaterScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().layer() != Physics::nameToLayer(playerLayer)) {
        return;
    }
    // Done before publishing, so a listener called during publish() already finds the positions
    // gone.
    PlayerModel::instance().deleteSavedPositions();
    GameCore::current().events.publish(TruckLost{reason});
}

} // namespace hb
