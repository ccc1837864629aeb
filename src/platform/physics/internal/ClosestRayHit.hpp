#pragma once

#include "platform/physics/internal/QueryFilter.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace hb {

// The nearest hit of a ray that the filter lets through.
class ClosestRayHit : public btCollisionWorld::RayResultCallback {
public:
    ClosestRayHit(const QueryFilter& filter, const btVector3& from, const btVector3& to);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;
    btVector3 point;
    btVector3 normal;

private:
    const QueryFilter& filter_;
    btVector3 from_;
    btVector3 to_;
};

} // namespace hb
