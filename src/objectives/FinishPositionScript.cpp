/*
 * Publishes a point 2.5 units below this object as the shared goal position at start, then reports
 * "finish" on each entry of a collider tagged "Player".
 */
#include "objectives/FinishPositionScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(FinishPositionScript) {}

void FinishPositionScript::start() {
    GameManager::instance().goalPosition = transform().position() + Vec3(0.0f, -2.5f, 0.0f);
}

void FinishPositionScript::onTriggerEnter(Collider& other) {
    if (other.compareTag("Player")) {
        GameManager::instance().enterPositionEvent("finish");
    }
}

} // namespace hb
