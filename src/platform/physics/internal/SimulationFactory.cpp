/*
 * Builds Bullet objects from collider and joint descriptions. Both factories use std::visit with a
 * local Maker that has one overload per kind, so a new kind does not compile until it is handled
 * here. A shape comes back inside a BuiltShape, which also owns the arrays a triangle mesh reads.
 * Height samples and joint bodies are not owned by the result, so their owner must keep them alive
 * longer.
 */
#include "platform/physics/internal/SimulationFactory.hpp"

#include "platform/physics/internal/BulletConvert.hpp"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace hb::bullet {

namespace {

// For shapes that need none of BuiltShape's arrays; those members stay empty.
std::unique_ptr<BuiltShape> holding(std::unique_ptr<btCollisionShape> shape) {
    auto built = std::make_unique<BuiltShape>();
    built->shape = std::move(shape);
    return built;
}

// straightLength runs between the centres of the two round ends: radius 0.5 and length 1 stand 2
// tall in all. An axis other than 0 or 2 gives a capsule along Y.
std::unique_ptr<btCollisionShape> capsule(const CapsuleShape& c) {
    switch (c.axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(c.radius, c.straightLength);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(c.radius, c.straightLength);
    default:
        return std::make_unique<btCapsuleShape>(c.radius, c.straightLength);
    }
}

std::unique_ptr<btCollisionShape> hull(const ConvexHullShape& h) {
    auto shape = std::make_unique<btConvexHullShape>();
    for (Vec3 v : h.points) {
        // The false puts off the bounds update, which would otherwise run again for each point.
        shape->addPoint(btVector3(v.x * h.scale.x, v.y * h.scale.y, v.z * h.scale.z), false);
    }
    // Needed once after the last point, or the hull would keep bounds that do not match its
    // points.
    shape->recalcLocalAabb();
    return shape;
}

// Bullet reads the vertices and indices in place, so they are copied into the BuiltShape, with the
// scale already applied.
std::unique_ptr<BuiltShape> triangles(const TriangleMeshShape& m) {
    auto built = std::make_unique<BuiltShape>();
    built->vertices.reserve(m.vertices.size() * 3);
    for (Vec3 v : m.vertices) {
        built->vertices.insert(built->vertices.end(), {v.x * m.scale.x, v.y * m.scale.y, v.z * m.scale.z});
    }
    built->indices.assign(m.indices.begin(), m.indices.end());
    btIndexedMesh mesh;
    // Three indices make a triangle and each step is in bytes: 6 indices are 2 triangles, 12 bytes
    // apart.
    mesh.m_numTriangles = static_cast<int>(built->indices.size() / 3);
    // The pointers are taken once the arrays are full; growing either array later could move it
    // and leave Bullet reading freed memory.
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built->indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(m.vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(built->vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    built->triangles = std::make_unique<btTriangleIndexVertexArray>();
    built->triangles->addIndexedMesh(mesh, PHY_INTEGER);
    // The constructor walks the triangles to build its tree, so the mesh has to be complete by
    // now. The true asks for quantized, smaller tree nodes.
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->triangles.get(), true);
    return built;
}

// Bullet keeps the pointer to the heights rather than a copy. It also centres the shape: with
// heights from 0 to 40, a sample of 10 lies at local y -10, before scaling.
std::unique_ptr<btCollisionShape> heightField(const HeightFieldShape& h) {
    auto shape = std::make_unique<btHeightfieldTerrainShape>(h.columns, h.rows, h.heights.data(), h.minHeight,
                                                             h.maxHeight, 1, false);
    // The samples sit one unit apart until this; spacing.y stretches the heights as well.
    shape->setLocalScaling(toBt(h.spacing));
    shape->buildAccelerator();
    return shape;
}

} // namespace

std::unique_ptr<BuiltShape> makeShape(const ColliderShape& shape) {
    struct Maker {
        std::unique_ptr<BuiltShape> operator()(const NoShape&) const { return nullptr; }
        std::unique_ptr<BuiltShape> operator()(const BoxShape& b) const {
            return holding(std::make_unique<btBoxShape>(toBt(b.halfExtents)));
        }
        std::unique_ptr<BuiltShape> operator()(const SphereShape& s) const {
            return holding(std::make_unique<btSphereShape>(s.radius));
        }
        std::unique_ptr<BuiltShape> operator()(const CapsuleShape& c) const { return holding(capsule(c)); }
        std::unique_ptr<BuiltShape> operator()(const ConvexHullShape& h) const { return holding(hull(h)); }
        std::unique_ptr<BuiltShape> operator()(const TriangleMeshShape& m) const { return triangles(m); }
        std::unique_ptr<BuiltShape> operator()(const HeightFieldShape& h) const {
            return holding(heightField(h));
        }
    };
    return std::visit(Maker{}, shape);
}

std::unique_ptr<btTypedConstraint> makeConstraint(const JointKind& kind, const JointFrames& frames) {
    struct Maker {
        const JointFrames& f;
        std::unique_ptr<btTypedConstraint> operator()(const FixedJointKind&) const {
            return std::make_unique<btFixedConstraint>(f.a, f.b, f.inA, f.inB);
        }
        // Turns about the frames' local Z. Without a limit the hinge swings freely; Bullet wants
        // the limits in radians.
        std::unique_ptr<btTypedConstraint> operator()(const HingeJointKind& h) const {
            auto hinge = std::make_unique<btHingeConstraint>(f.a, f.b, f.inA, f.inB);
            if (h.limited) {
                hinge->setLimit(h.minAngle * math::deg2Rad, h.maxAngle * math::deg2Rad);
            }
            return hinge;
        }
    };
    return std::visit(Maker{frames}, kind);
}

} // namespace hb::bullet
