/*
 * Passes a chain of checkpoints from spot to spot. The starter sends "doBorn" to a random
 * neighbour, which brings out its checkpoint and names itself as the parent. When that checkpoint
 * is passed, it calls back to this spot, which draws the next neighbour. Each spot prepares one
 * copy of the prefab in start, and doBorn uses it up on the first turn.
 */
#include "objectives/CheckpointBornPositionScript.hpp"

#include "objectives/CheckpointScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Instantiate.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(CheckpointBornPositionScript) {
    // sendMessage finds doBorn by this name, so the two strings have to stay the same.
    type.method("doBorn", &CheckpointBornPositionScript::doBorn);
    type.method("checkPointPassedEvent", &CheckpointBornPositionScript::checkPointPassedEvent);
}

void CheckpointBornPositionScript::start() {
    // The marker is there to place the spot while editing; players never see it.
    if (auto* renderer = getComponent<MeshRenderer>()) {
        renderer->setEnabled(false);
    }
    // doBorn may arrive before this start, for instance from a starter that ran first. born_ is
    // then set and no spare copy is made.
    if (GameObject* prefab = checkpointPrefab.get(); prefab != nullptr && !born_) {
        readyCopy_ = &instantiateInactive(*prefab, transform().position(), transform().rotation());
    }
    if (isStarter) {
        sendBornCommandToRandomNearBornPosition();
    }
}

void CheckpointBornPositionScript::sendBornCommandToRandomNearBornPosition() {
    const int count = static_cast<int>(nearPositions.size());
    const int index = Random::range(0, count);
    // An empty entry takes part in the draw, and drawing one spawns nothing. With an empty list
    // the index is not used.
    if (count == 0 || nearPositions[static_cast<std::size_t>(index)].get() == nullptr) {
        return;
    }
    nearPositions[static_cast<std::size_t>(index)]->sendMessage("doBorn");
}

// Has the same effect, by name, as the direct call CheckpointScript::makePassed makes.
void CheckpointBornPositionScript::checkPointPassedEvent() {
    sendBornCommandToRandomNearBornPosition();
}

void CheckpointBornPositionScript::doBorn() {
    GameObject* prefab = checkpointPrefab.get();
    if (prefab == nullptr) {
        Log::error("CheckpointBornPositionScript on \"" + gameObject().name() +
                   "\": no checkpointPrefab to spawn");
        return;
    }
    GameObject& copy = takeReadyCopy(*prefab);
    if (auto* checkpoint = copy.getComponent<CheckpointScript>()) {
        // Links the gate to this spot, so that passing it draws the next from this spot's
        // neighbours. With the flags below it shrinks and fades where it stands.
        checkpoint->setParentPosition(this);
        checkpoint->flyAnimation = false;
        checkpoint->fadeAnimation = true;
    }
}

GameObject& CheckpointBornPositionScript::takeReadyCopy(const GameObject& prefab) {
    born_ = true;
    GameObject* ready = readyCopy_.get();
    // The spare is given away once. Were the handle kept, a second turn would take back a gate
    // that may already be passed.
    readyCopy_ = nullptr;
    if (ready == nullptr) {
        return instantiate(prefab, transform().position(), transform().rotation());
    }
    // Placed as a fresh copy would be, then woken.
    ready->transform().setLocalPosition(transform().position());
    ready->transform().setLocalRotation(transform().rotation());
    // Follows the prefab's own switch, so a prefab that is off gives a copy that is off, whichever
    // way the copy was made.
    ready->setActive(prefab.activeSelf());
    return *ready;
}

} // namespace hb
