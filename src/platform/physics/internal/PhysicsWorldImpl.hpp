#pragma once

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/internal/ContactPairs.hpp"
#include "platform/physics/internal/PairFilter.hpp"

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace hb {

class Joint;

// The simulation behind a PhysicsWorld, and what takes part in it. Members are destroyed in reverse
// order: the dynamics world goes before the parts it uses.
struct PhysicsWorld::Impl {
    // Pools of contact manifolds and pair algorithms, so that steps do not allocate: a few times what
    // the busiest level uses (some 200 manifolds), and not the library's 4096 of each, which take
    // milliseconds to lay out at start-up. Past a pool's end the library allocates.
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    Impl() { events.reserve(16); } // the hooks of a busy step, without growing during play

    btDefaultCollisionConfiguration configuration{pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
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
};

} // namespace hb
