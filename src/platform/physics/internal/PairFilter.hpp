#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace hb {

// Which simulation objects may touch: their layers must collide, they must not move with the same
// body, and at least one of them must move with a body (static against static never touches).
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

} // namespace hb
