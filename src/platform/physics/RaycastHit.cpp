/*
 * Both lookups resolve the weak collider handle on each call, so a stored hit gives null once its
 * collider is gone.
 */
#include "platform/physics/RaycastHit.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace hb {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

} // namespace hb
