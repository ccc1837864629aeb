/*
 * Filters query hits in two stages: a cheap test on the whole object, then the layer of the
 * collider hit.
 */
#include "platform/physics/internal/QueryFilter.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/internal/ObjectTag.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace hb {

bool QueryFilter::mayHitObject(const btCollisionObject& object) const {
    if (triggers == QueryTriggers::Ignore && bullet::isTriggerObject(object)) {
        return false;
    }
    // A null owner means static, so ignoredBody is compared only when set; otherwise static
    // objects would match it.
    const Rigidbody* owner = bullet::ownerOf(object);
    if (staticOnly && owner != nullptr) {
        return false;
    }
    return ignoredBody == nullptr || owner != ignoredBody;
}

Collider* QueryFilter::accept(const btCollisionObject& object, int childIndex) const {
    if (!mayHitObject(object)) {
        return nullptr;
    }
    Collider* c = bullet::colliderOf(object, childIndex);
    // For layer 3, bit 3 of the mask decides.
    if (c == nullptr || (mask >> c->gameObject().layer() & 1u) == 0) {
        return nullptr;
    }
    return c;
}

} // namespace hb
