#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

#include <vector>

namespace hb {

// A spot where a checkpoint of a chain may appear. A starter spawns the first checkpoint at one of its
// neighbours; each pass of a spawned checkpoint spawns the next at a random neighbour of its spot.
class CheckpointBornPositionScript : public Behaviour {
    HB_BEHAVIOUR(CheckpointBornPositionScript, Behaviour)

public:
    HB_FIELD(Handle<GameObject>, checkpointPrefab, {});           // its copy carries a CheckpointScript
    HB_FIELD(std::vector<Handle<GameObject>>, nearPositions, {}); // entries may be empty
    HB_FIELD(bool, isStarter, false);

    void start() override;
    void sendBornCommandToRandomNearBornPosition();
    void doBorn();
    void checkPointPassedEvent();

private:
    // The copy is made before play, switched off, and switched on when the spot's turn comes: a gate
    // appearing in the middle of the drive makes nothing. A second turn of the same spot copies anew.
    GameObject& takeReadyCopy(const GameObject& prefab);

    Handle<GameObject> readyCopy_;
    bool born_ = false;
};

} // namespace hb
