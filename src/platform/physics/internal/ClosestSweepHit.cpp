/*
 * Keeps the nearest accepted hit of a convex sweep. Bullet asks needsCollision before testing an
 * object's shape, then hands each hit to addSingleResult, which narrows the fraction later hits
 * must beat.
 */
#include "platform/physics/internal/ClosestSweepHit.hpp"

namespace hb {

ClosestSweepHit::ClosestSweepHit(const QueryFilter& filter)
    : point(0, 0, 0)
    , normal(0, 1, 0)
    , filter_(filter) {}

bool ClosestSweepHit::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.mayHitObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar ClosestSweepHit::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                          bool normalInWorldSpace) {
    int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = filter_.accept(*result.m_hitCollisionObject, child);
    // A rejected hit returns the old fraction, so a filtered collider never shortens the sweep or
    // hides what lies behind it.
    if (hit == nullptr || result.m_hitFraction > m_closestHitFraction) {
        return m_closestHitFraction;
    }
    collider = hit;
    m_closestHitFraction = result.m_hitFraction;
    // Bullet may report the normal in the object's own space; it is then rotated, without
    // translation, to world space.
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    normal.normalize();
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
}

} // namespace hb
