#pragma once

// The one place where the plain descriptions of colliders and joints become the simulation
// library's objects.
#include "platform/physics/ColliderShape.hpp"
#include "platform/physics/JointKind.hpp"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace hb::bullet {

// A shape made for the simulation, with the arrays it reads for as long as it lives (declared first,
// so they go after it).
struct BuiltShape {
    BT_DECLARE_ALIGNED_ALLOCATOR(); // from the simulation's pools, as the shape it holds
    std::vector<float> vertices;    // a triangle mesh's, x y z each
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// Null for NoShape.
std::unique_ptr<BuiltShape> makeShape(const ColliderShape& shape);

// The two bodies of a joint and the joint's frame in each body's simulation frame: origin at the
// anchor, local Z along the joint's axis.
struct JointFrames {
    btRigidBody& a;
    btRigidBody& b;
    btTransform inA;
    btTransform inB;
};

std::unique_ptr<btTypedConstraint> makeConstraint(const JointKind& kind, const JointFrames& frames);

} // namespace hb::bullet
