#pragma once

#include "platform/physics/CollisionLayers.hpp"
#include "platform/physics/RaycastHit.hpp"

class btCollisionObject;

namespace hb {

class Collider;
class Rigidbody;

// Which colliders a cast may hit: by layer mask, trigger or not, never those of one body (a wheel's
// own vehicle), and perhaps none of any body.
struct QueryFilter {
    LayerMask mask = allLayers;
    QueryTriggers triggers = QueryTriggers::Ignore;
    const Rigidbody* ignoredBody = nullptr;
    bool staticOnly = false;

    // The collider hit, or null when the filter rejects it.
    Collider* accept(const btCollisionObject& object, int childIndex) const;
    bool mayHitObject(const btCollisionObject& object) const; // before looking at its parts
};

} // namespace hb
