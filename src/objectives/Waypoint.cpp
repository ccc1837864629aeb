/*
 * Remembers the parent object at start and sends it "ChangeTarget" when a collider tagged "Player"
 * enters; without a parent, entries do nothing.
 */
#include "objectives/Waypoint.hpp"

#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Waypoint) {}

void Waypoint::start() {
    if (Transform* parent = transform().parent()) {
        controller_ = &parent->gameObject();
    }
}

void Waypoint::onTriggerEnter(Collider& other) {
    GameObject* controller = controller_.get();
    if (controller != nullptr && other.gameObject().compareTag("Player")) {
        controller->sendMessage("ChangeTarget", {}, SendMessageOptions::RequireReceiver);
    }
}

} // namespace hb
