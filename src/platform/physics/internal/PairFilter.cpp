/*
 * Decides in the broadphase whether two objects become a pair at all, so rejected ones cost no
 * contact work.
 */
#include "platform/physics/internal/PairFilter.hpp"

#include "platform/physics/internal/ObjectTag.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace hb {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Both directions must agree: each object's group has to be in the other's mask.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    Rigidbody* owner0 = bullet::ownerOf(*object0);
    Rigidbody* owner1 = bullet::ownerOf(*object1);
    // Static objects have a null owner, so two of them compare equal here.
    if (owner0 == owner1) {
        return false; // the same body, or both static
    }
    return true;
}

} // namespace hb
