// One physics step of the test world with the test truck, its trailer and 20 cargo items (8 in the
// bed, 12 on the trailer): the whole frame of a driving truck, next to the physics system's own step
// of the same bodies without any behaviour, in the same run; and heap allocations per step.
#include "../tests/vehicle/TestWorldRun.hpp"
#include "app/AllocationCounter.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/BulletConvert.hpp"
#include "platform/physics/HeightFieldCollider.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/WheelCollider.hpp"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr float stepLength = hb::Time::fixedDeltaTime;

// The truck stands on the asphalt with its cargo aboard, then drives in tight circles, so that it stays
// clear of the wall and the pond however long the benchmark runs.
struct DrivingTruck {
    DrivingTruck() {
        hb::Log::setEcho(false);
        truck = world.spawnTruck();
        world.frames(100, stepLength);
        for (int i = 0; truck != nullptr && i < 100; ++i) {
            drive();
        }
    }
    ~DrivingTruck() { hb::Log::setEcho(true); }

    void drive() {
        truck->Move(1.0f, 0.35f, 0.0f);
        world.run.world.frame(stepLength);
    }

    hb::test::TestWorldRun world;
    hb::TruckController* truck = nullptr;
};

void report(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_TruckFrameWithOnePhysicsStep(benchmark::State& state) {
    DrivingTruck scene;
    if (scene.truck == nullptr) {
        state.SkipWithError("the test truck did not load");
        return;
    }
    const std::uint64_t stepsBefore = scene.world.physics.stepCount();
    const std::uint64_t before = hb::app::allocationCount();
    for (auto _ : state) {
        scene.drive();
    }
    report(state, hb::app::allocationCount() - before);
    state.counters["steps_per_frame"] = static_cast<double>(scene.world.physics.stepCount() - stepsBefore) /
                                        static_cast<double>(state.iterations());

    state.counters["items_aboard"] =
        scene.truck->getItemsCurrentCount() +
        scene.truck->getComponentInChildren<hb::TrailerController>()->getItemsCurrentCount();
}
BENCHMARK(BM_TruckFrameWithOnePhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same bodies stepped by the physics system alone: no behaviour hooks, no frame; the wheels keep
// the torques and steering the truck last gave them.
void BM_PhysicsSystemStepOfTheSameBodies(benchmark::State& state) {
    DrivingTruck scene;
    if (scene.truck == nullptr) {
        state.SkipWithError("the test truck did not load");
        return;
    }
    const std::uint64_t before = hb::app::allocationCount();
    for (auto _ : state) {
        scene.world.physics.physicsStep(stepLength);
    }
    report(state, hb::app::allocationCount() - before);
}
BENCHMARK(BM_PhysicsSystemStepOfTheSameBodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The bodies of the scene copied straight into the simulation library, at the poses and masses they have
// in the driving scene: boxes as compound shapes, the terrain, the trailer's hinge, and a plain spring on
// each wheel's ray. No scene, no sync, no events, no scripts.
class BareCopy {
public:
    explicit BareCopy(const hb::World& world) {
        dynamics_.setGravity(btVector3(0, -9.81f, 0));
        for (hb::Rigidbody* body : world.findObjectsOfType<hb::Rigidbody>()) {
            addBody(*body);
        }
        for (hb::BoxCollider* box : world.findObjectsOfType<hb::BoxCollider>()) {
            if (box->attachedRigidbody() == nullptr && !box->isTrigger) {
                addStaticBox(*box);
            }
        }
        for (hb::HeightFieldCollider* ground : world.findObjectsOfType<hb::HeightFieldCollider>()) {
            addTerrain(*ground);
        }
        for (hb::Joint* joint : world.findObjectsOfType<hb::Joint>()) {
            addHinge(*joint);
        }
        for (hb::WheelCollider* wheel : world.findObjectsOfType<hb::WheelCollider>()) {
            if (auto found = bodies_.find(wheel->attachedRigidbody()); found != bodies_.end()) {
                const hb::Transform& frame = wheel->attachedRigidbody()->transform();
                wheels_.push_back(
                    {found->second,
                     hb::bullet::toBt(frame.inverseTransformPoint(wheel->transform().position())),
                     wheel->suspensionDistance + wheel->radius});
            }
        }
    }
    ~BareCopy() {
        for (auto& joint : joints_) {
            dynamics_.removeConstraint(joint.get());
        }
        for (auto& object : objects_) {
            if (auto* body = btRigidBody::upcast(object.get())) {
                dynamics_.removeRigidBody(body);
            } else {
                dynamics_.removeCollisionObject(object.get());
            }
        }
    }

    void step() {
        for (const Wheel& wheel : wheels_) {
            const btVector3 from = wheel.body->getWorldTransform() * wheel.top;
            const btVector3 to = from - btVector3(0, wheel.reach, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            dynamics_.rayTest(from, to, ray);
            if (ray.hasHit()) {
                const float compression = wheel.reach * (1.0f - ray.m_closestHitFraction);
                wheel.body->applyForce(btVector3(0, 90000.0f * compression, 0),
                                       from - wheel.body->getCenterOfMassPosition());
            }
        }
        dynamics_.stepSimulation(stepLength, 0);
    }

private:
    struct Wheel {
        btRigidBody* body;
        btVector3 top;
        float reach;
    };

    static btVector3 halfExtents(const hb::BoxCollider& box) {
        return hb::bullet::toBt(box.size * box.transform().lossyScale() * 0.5f);
    }

    void addBody(hb::Rigidbody& body) {
        auto compound = std::make_unique<btCompoundShape>();
        const hb::Transform& frame = body.transform();
        for (hb::BoxCollider* box : body.getComponentsInChildren<hb::BoxCollider>()) {
            if (box->attachedRigidbody() != &body || box->isTrigger) {
                continue;
            }
            shapes_.push_back(std::make_unique<btBoxShape>(halfExtents(*box)));
            const hb::Vec3 centre = frame.inverseTransformPoint(box->transform().transformPoint(box->center));
            const hb::Quat turn = glm::inverse(frame.rotation()) * box->transform().rotation();
            compound->addChildShape(hb::bullet::toBt(turn, centre), shapes_.back().get());
        }
        btVector3 inertia(0, 0, 0);
        compound->calculateLocalInertia(body.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = hb::bullet::toBt(frame.rotation(), frame.position());
        auto simulated = std::make_unique<btRigidBody>(info);
        simulated->setLinearVelocity(hb::bullet::toBt(body.velocity()));
        simulated->setDamping(body.drag, body.angularDrag);
        dynamics_.addRigidBody(simulated.get());
        bodies_[&body] = simulated.get();
        shapes_.push_back(std::move(compound));
        objects_.push_back(std::move(simulated));
    }

    void addStaticBox(const hb::BoxCollider& box) {
        shapes_.push_back(std::make_unique<btBoxShape>(halfExtents(box)));
        addStatic(*shapes_.back(), box.transform().rotation(), box.transform().transformPoint(box.center));
    }

    void addTerrain(const hb::HeightFieldCollider& ground) {
        const int columns = ground.columns();
        const int rows = ground.rows();
        const float cell = ground.cellSize();
        float low = 0.0f;
        float high = 0.0f;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                heights_.push_back(
                    ground.heightAt(static_cast<float>(column) * cell, static_cast<float>(row) * cell));
                low = std::min(low, heights_.back());
                high = std::max(high, heights_.back());
            }
        }
        auto shape = std::make_unique<btHeightfieldTerrainShape>(columns, rows, heights_.data(), 1.0f, low,
                                                                 high, 1, PHY_FLOAT, false);
        shape->setLocalScaling(btVector3(cell, 1, cell));
        const hb::Vec3 middle{static_cast<float>(columns - 1) * cell * 0.5f, (low + high) * 0.5f,
                              static_cast<float>(rows - 1) * cell * 0.5f};
        shapes_.push_back(std::move(shape));
        addStatic(*shapes_.back(), ground.transform().rotation(), ground.transform().transformPoint(middle));
    }

    void addStatic(btCollisionShape& shape, hb::Quat rotation, hb::Vec3 position) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(hb::bullet::toBt(rotation, position));
        dynamics_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects_.push_back(std::move(object));
    }

    void addHinge(const hb::Joint& joint) {
        auto own = bodies_.find(joint.getComponent<hb::Rigidbody>());
        auto other = bodies_.find(joint.connectedBody.get());
        if (own == bodies_.end() || other == bodies_.end()) {
            return;
        }
        const hb::Vec3 anchor = joint.transform().transformPoint(joint.anchor);
        const btVector3 pivotA = own->second->getWorldTransform().inverse() * hb::bullet::toBt(anchor);
        const btVector3 pivotB = other->second->getWorldTransform().inverse() * hb::bullet::toBt(anchor);
        joints_.push_back(std::make_unique<btHingeConstraint>(*own->second, *other->second, pivotA, pivotB,
                                                              btVector3(0, 1, 0), btVector3(0, 1, 0)));
        dynamics_.addConstraint(joints_.back().get(), true);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
    std::map<const hb::Rigidbody*, btRigidBody*> bodies_;
    std::vector<Wheel> wheels_;
    std::vector<float> heights_;
};

// The same bodies straight in the simulation library, copied from the driving scene.
void BM_BareSimulationStepOfTheSameBodies(benchmark::State& state) {
    DrivingTruck scene;
    if (scene.truck == nullptr) {
        state.SkipWithError("the test truck did not load");
        return;
    }
    BareCopy bare(scene.world.run.world);
    const std::uint64_t before = hb::app::allocationCount();
    for (auto _ : state) {
        bare.step();
    }
    report(state, hb::app::allocationCount() - before);
}
BENCHMARK(BM_BareSimulationStepOfTheSameBodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
