#pragma once

#include "platform/physics/internal/QueryFilter.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace hb {

// The first hit of a moving sphere that the filter lets through.
class ClosestSweepHit : public btCollisionWorld::ConvexResultCallback {
public:
    explicit ClosestSweepHit(const QueryFilter& filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;
    btVector3 point;
    btVector3 normal;

private:
    const QueryFilter& filter_;
};

} // namespace hb
