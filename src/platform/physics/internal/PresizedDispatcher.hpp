#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace hb {

// The simulation's dispatcher with room for as many contact manifolds as its pool holds, so that a
// step with more touching pairs than any before does not allocate.
class PresizedDispatcher final : public btCollisionDispatcher {
public:
    PresizedDispatcher(btCollisionConfiguration& configuration, int manifolds);
};

} // namespace hb
