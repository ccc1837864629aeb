/*
 * Grows the inherited pair tables by adding and then removing temporary pairs.
 */
#include "platform/physics/internal/PresizedPairCache.hpp"

#include <vector>

namespace hb {

PresizedPairCache::PresizedPairCache(int pairs) {
    // side × side pairs between two rows of proxies; nothing but the cache sees them.
    int side = 1;
    // Finds the smallest side whose square covers the request: 1024 pairs need 32, hence 64
    // proxies.
    while (side * side < pairs) {
        ++side;
    }
    std::vector<btBroadphaseProxy> proxies(static_cast<std::size_t>(2 * side));
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        // The cache identifies pairs by these ids, so each proxy needs its own.
        proxies[i].m_uniqueId = static_cast<int>(i) + 1;
        proxies[i].m_collisionFilterGroup = -1;
        proxies[i].m_collisionFilterMask = -1;
    }
    const auto at = [&](int i) { return &proxies[static_cast<std::size_t>(i)]; };
    for (int a = 0; a < side; ++a) {
        for (int b = 0; b < side; ++b) {
            addOverlappingPair(at(a), at(side + b));
        }
    }
    // The cache must be empty before the local proxies are destroyed, or it would keep dangling
    // pointers.
    for (int a = 0; a < side; ++a) {
        for (int b = 0; b < side; ++b) {
            removeOverlappingPair(at(a), at(side + b), nullptr);
        }
    }
}

} // namespace hb
