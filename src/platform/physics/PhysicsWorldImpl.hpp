#pragma once

#include "platform/physics/ContactPairs.hpp"
#include "platform/physics/PairFilter.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>
#include <vector>

namespace hb {

class Joint;

// The simulation behind a PhysicsWorld, and what takes part in it. Members are destroyed in reverse
// order: the dynamics world goes before the parts it uses.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;
    std::vector<Rigidbody*> writeOrder; // bodies, parents before children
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
