#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace hb {

// The broadphase's pair cache with its tables grown at once to hold this many overlapping pairs. The
// cache grows its tables only as pairs arrive, so it is filled once with pairs of stand-in proxies and
// emptied again; the room stays.
class PresizedPairCache final : public btHashedOverlappingPairCache {
public:
    explicit PresizedPairCache(int pairs);
};

} // namespace hb
