/*
 * Chooses the respawn transform anew at each call, so a later change of spawnPoint counts.
 */
#include "gameflow/JobStation.hpp"

#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(JobStation) {}

const Transform& JobStation::respawnPoint() const {
    return spawnPoint ? spawnPoint->transform() : transform();
}

} // namespace hb
