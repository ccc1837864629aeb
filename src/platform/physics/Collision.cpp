/*
 * Finds the other collider's object through its handle, or null once that collider is gone.
 */
#include "platform/physics/Collision.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace hb {

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

} // namespace hb
