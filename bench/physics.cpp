// One physics step of a 4-wheel body on a height field among 20 boxes, next to the bare simulation
// step of the same bodies (with the same four wheel rays), and heap allocations per step.
#include "app/AllocationCounter.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/HeightFieldCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/WheelCollider.hpp"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Times one fixed step of a truck on four wheels among crates, first through PhysicsWorld and then
// directly in Bullet. Both benchmarks take the ground from terrainHeights() and the crates from
// boxPosition(), run 300 steps before timing, and then pass the allocation count read just before
// the timed loop to recordAllocations(). The truck's size, mass and wheel positions are written
// out in each benchmark, so a change to one has to be repeated in the other for the times to stay
// comparable.
constexpr int samples = 65;
// 65 samples enclose 64 cells of 2 units, so the ground is 128 units on a side and its middle is
// at 64, where the truck starts.
constexpr float cell = 2.0f;
constexpr int boxCount = 20;

// Heights are stored row by row and stay within -0.5 to 0.5. The bare benchmark passes those
// limits to Bullet as the terrain's bounds, so a larger amplitude here needs wider bounds there.
std::vector<float> terrainHeights() {
    std::vector<float> heights;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            heights.push_back(0.5f * std::sin(0.3f * static_cast<float>(column)) *
                              std::cos(0.2f * static_cast<float>(row)));
        }
    }
    return heights;
}

// Lays the crates out five to a row, 3 units apart: i = 7 gives column 2 and row 1, so x = 56 and
// z = 53. The last crate is at 62, 59, just short of the truck's corner.
hb::Vec3 boxPosition(int i) {
    return {50.0f + 3.0f * static_cast<float>(i % 5), 3.0f, 50.0f + 3.0f * static_cast<float>(i / 5)};
}

// Call it after the timed loop, when state.iterations() is the number of steps actually run.
void recordAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_step"] =
        static_cast<double>(hb::app::allocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_PhysicsStepOfTruckAndBoxes(benchmark::State& state) {
    hb::World world;
    hb::PhysicsWorld physics(world);
    hb::GameObject& terrain = hb::GameObject::create("Terrain");
    terrain.addComponent<hb::HeightFieldCollider>().setHeights(samples, samples, cell, terrainHeights());

    hb::GameObject& truck = hb::GameObject::create("Truck");
    truck.transform().setPosition({64, 2.5f, 64});
    truck.addComponent<hb::BoxCollider>().size = {2.5f, 1.5f, 7.0f};
    auto& body = truck.addComponent<hb::Rigidbody>();
    body.mass = 10000.0f;
    // The centre of mass is lowered to the height of the wheel mounts, which also sit at -0.6.
    body.setCenterOfMass({0, -0.6f, 0});
    std::vector<hb::WheelCollider*> wheels;
    for (hb::Vec3 at : {hb::Vec3(-1.1f, -0.6f, 2.5f), hb::Vec3(1.1f, -0.6f, 2.5f),
                        hb::Vec3(-1.1f, -0.6f, -2.5f), hb::Vec3(1.1f, -0.6f, -2.5f)}) {
        hb::GameObject& w = hb::GameObject::create("Wheel");
        w.transform().setParent(&truck.transform(), false);
        w.transform().setLocalPosition(at);
        auto& wheel = w.addComponent<hb::WheelCollider>();
        wheel.spring = 150000.0f;
        wheel.damper = 15000.0f;
        wheels.push_back(&wheel);
    }
    for (int i = 0; i < boxCount; ++i) {
        hb::GameObject& crate = hb::GameObject::create("Box");
        crate.transform().setPosition(boxPosition(i));
        crate.addComponent<hb::BoxCollider>();
        crate.addComponent<hb::Rigidbody>().mass = 50.0f;
    }
    // Settled: the truck stands on its wheels, the boxes lie on the ground.
    for (int i = 0; i < 300; ++i) {
        // Settling runs whole world frames, while the timed loop calls the physics step alone, so
        // other frame work is not timed.
        world.frame(hb::Time::fixedDeltaTime);
    }
    // Read after settling, so that allocations from building the scene are not charged to the
    // steps.
    std::uint64_t before = hb::app::allocationCount();
    for (auto _ : state) {
        physics.physicsStep(hb::Time::fixedDeltaTime);
    }
    recordAllocations(state, before);
}
BENCHMARK(BM_PhysicsStepOfTruckAndBoxes)->Unit(benchmark::kMicrosecond);

// The same bodies straight in the simulation library: no scene, no sync, no events.
void BM_BareSimulationStepOfTheSameBodies(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &configuration);
    dynamics.setGravity(btVector3(0, -9.81f, 0));

    std::vector<float> heights = terrainHeights();
    // Bullet keeps the pointer to the heights instead of copying them, so the vector must outlive
    // the shape and must not be resized. The 1 selects y as the up axis.
    btHeightfieldTerrainShape terrainShape(samples, samples, heights.data(), -0.5f, 0.5f, 1, false);
    terrainShape.setLocalScaling(btVector3(cell, 1, cell));
    // Bullet centres a height field on its origin. Half of 64 cells of 2 units is 64, and shifting
    // by that puts the ground's corner at the world origin.
    const float half = static_cast<float>(samples - 1) * cell * 0.5f;
    btCollisionObject terrain;
    terrain.setCollisionShape(&terrainShape);
    terrain.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(half, 0, half)));
    terrain.setActivationState(ISLAND_SLEEPING); // as the library does for a static body
    // The mask is everything except static objects, which never need to collide with one another.
    dynamics.addCollisionObject(&terrain, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // The body holds a plain pointer to its shape, so the shape is stored first and lives in a
    // vector that is destroyed after the bodies. The returned reference stays valid as more bodies
    // are added, because a growing vector moves the unique_ptrs and not the bodies.
    auto addBody = [&](btVector3 halfExtents, btVector3 position, float mass) -> btRigidBody& {
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
        // With no motion state given, the body takes its starting place from this transform.
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), position);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        dynamics.addRigidBody(bodies.back().get());
        return *bodies.back();
    };
    // btBoxShape takes half extents, so these are half of the 2.5 by 1.5 by 7 collider above.
    btRigidBody& truck = addBody(btVector3(1.25f, 0.75f, 3.5f), btVector3(64, 2.5f, 64), 10000.0f);
    truck.setActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < boxCount; ++i) {
        hb::Vec3 p = boxPosition(i);
        addBody(btVector3(0.5f, 0.5f, 0.5f), btVector3(p.x, p.y, p.z), 50.0f);
    }
    const btVector3 wheelTops[] = {
        {-1.1f, -0.6f, 2.5f}, {1.1f, -0.6f, 2.5f}, {-1.1f, -0.6f, -2.5f}, {1.1f, -0.6f, -2.5f}};
    auto step = [&] {
        for (const btVector3& top : wheelTops) {
            // The mount turns with the truck, but the ray always points straight down in the
            // world.
            btVector3 from = truck.getWorldTransform() * top;
            btVector3 to = from - btVector3(0, 0.8f, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            dynamics.rayTest(from, to, ray);
            if (ray.hasHit()) {
                // A plain spring on each ray carries the truck, as the wheels do.
                float compression = 0.8f * (1.0f - ray.m_closestHitFraction);
                btVector3 lift(0, 150000.0f * compression, 0);
                // The second argument is the offset from the centre of mass, so an off-centre
                // wheel also turns the truck. At rest each wheel carries 10000 * 9.81 / 4 = 24525,
                // which takes a compression of about 0.16.
                truck.applyForce(lift, from - truck.getCenterOfMassPosition());
            }
        }
        // Zero substeps makes Bullet advance exactly one step of the given length, without
        // splitting or interpolating it. The wheel forces must be applied before it, since they
        // are cleared afterwards.
        dynamics.stepSimulation(hb::Time::fixedDeltaTime, 0);
    };
    // The ray springs have no damping term, so the body's own damping takes out the bounce.
    truck.setDamping(0.5f, 0.5f);
    for (int i = 0; i < 300; ++i) {
        step();
    }
    std::uint64_t before = hb::app::allocationCount();
    for (auto _ : state) {
        step();
    }
    recordAllocations(state, before);
    // The bodies and the terrain are declared after the dynamics world and so are destroyed before
    // it. They must be taken out first, or its destructor would reach through dangling pointers.
    for (auto& b : bodies) {
        dynamics.removeRigidBody(b.get());
    }
    dynamics.removeCollisionObject(&terrain);
}
BENCHMARK(BM_BareSimulationStepOfTheSameBodies)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
