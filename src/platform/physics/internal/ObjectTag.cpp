/*
 * Stores a kind and an owner pointer on each Bullet object and reads them back. The kind must be
 * checked before the pointer is cast, since it alone tells whether a Rigidbody or a Collider is
 * behind it. Untagged objects yield null.
 */
#include "platform/physics/internal/ObjectTag.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace hb::bullet {

void tagBody(btCollisionObject& object, Rigidbody& body) {
    object.setUserIndex(BodyObject);
    object.setUserPointer(&body);
}

void tagCollider(btCollisionObject& object, Collider& collider) {
    object.setUserIndex(ColliderObject);
    object.setUserPointer(&collider);
}

Rigidbody* ownerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyObject) {
        return static_cast<Rigidbody*>(object.getUserPointer());
    }
    if (object.getUserIndex() == ColliderObject) {
        return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
    }
    return nullptr;
}

Collider* colliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == ColliderObject) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    if (object.getUserIndex() != BodyObject) {
        return nullptr;
    }
    const auto& colliders = static_cast<Rigidbody*>(object.getUserPointer())->colliders_;
    // The child index is used directly as an index into colliders_, so that list must keep the
    // order of the compound's children.
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size()) {
        return colliders[static_cast<std::size_t>(childIndex)];
    }
    // Without a usable index, such as -1, the answer is certain only when the body has a single
    // collider.
    return colliders.size() == 1 ? colliders.front() : nullptr;
}

bool isTriggerObject(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

} // namespace hb::bullet
