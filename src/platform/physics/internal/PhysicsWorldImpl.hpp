#pragma once

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/internal/ContactPairs.hpp"
#include "platform/physics/internal/PairFilter.hpp"
#include "platform/physics/internal/PresizedDispatcher.hpp"
#include "platform/physics/internal/PresizedPairCache.hpp"
#include "platform/physics/internal/PresizedSolver.hpp"

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace hb {

class Joint;

// The simulation behind a PhysicsWorld, and what takes part in it. Members are destroyed in reverse
// order: the dynamics world goes before the parts it uses.
struct PhysicsWorld::Impl {
    // Pools of contact manifolds and pair algorithms, so that steps do not allocate: a few times what
    // the busiest level uses (some 200 manifolds), and not the library's 4096 of each, which take
    // milliseconds to lay out at start-up. Past a pool's end the library allocates. The lists of
    // pairs, manifolds and solver rows get the same room.
    static constexpr int pooled = 1024;
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = pooled;
        info.m_defaultMaxCollisionAlgorithmPoolSize = pooled;
        return info;
    }

    Impl() { events.reserve(16); } // the hooks of a busy step, without growing during play

    btDefaultCollisionConfiguration configuration{pools()};
    PresizedDispatcher dispatcher{configuration, pooled};
    PresizedPairCache pairCache{pooled};
    btDbvtBroadphase broadphase{&pairCache};
    PresizedSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // Everything simulated, each list in the order its members joined.
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;
    std::vector<Rigidbody*> writeOrder; // bodies, parents before children
    std::vector<Collider*> riders;      // own objects that move with a body (its triggers)
    // What changed since the last sync.
    std::vector<Collider*> changedColliders;
    std::vector<WheelCollider*> changedWheels;
    std::vector<Rigidbody*> changedBodies;
    ContactPairs pairs;
    std::vector<ContactPairs::Event> events;
    std::uint32_t nextColliderId = 1;

    struct JointBreak {
        Handle<Joint> joint;
        float force;
    };
    std::vector<JointBreak> breaks;
    std::vector<int> partCounts; // of the bodies of several parts, kept for the next top-up of spares
};

} // namespace hb
