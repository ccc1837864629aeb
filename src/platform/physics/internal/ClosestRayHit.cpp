#include "platform/physics/internal/ClosestRayHit.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace hb {

ClosestRayHit::ClosestRayHit(const QueryFilter& filter, const btVector3& from, const btVector3& to)
    : point(0, 0, 0)
    , normal(0, 1, 0)
    , filter_(filter)
    , from_(from)
    , to_(to) {
    // The default cast against convex shapes can stop a centimetre short on large boxes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool ClosestRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.mayHitObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar ClosestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // Parts of a body's compound report their child index here; other shapes report triangles.
    int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = filter_.accept(*result.m_collisionObject, child);
    if (hit == nullptr || result.m_hitFraction > m_closestHitFraction) {
        return m_closestHitFraction;
    }
    collider = hit;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    normal.normalize();
    point.setInterpolate3(from_, to_, result.m_hitFraction);
    return result.m_hitFraction;
}

} // namespace hb
