#pragma once

#include "platform/core/FrameSystem.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/CollisionLayers.hpp"
#include "platform/physics/RaycastHit.hpp"

#include <limits>
#include <memory>

class btDiscreteDynamicsWorld;

namespace hb {

class World;
class GameObject;
class Transform;
class Rigidbody;
class Collider;
class WheelCollider;
class Joint;

// The simulation of one World: make one after the World; it may be destroyed before or after it. It adds
// itself as a frame system; each fixed step (0.02 s) it takes what scripts changed (the parts hear of
// their transforms' changes, so nothing that stays put is looked at), runs the wheels, advances the
// simulation by exactly that step, writes the bodies' poses to their transforms, then sends trigger,
// collision and joint-break hooks (collected first, dispatched after, every handle checked again
// after each call, so a hook may destroy anything).
//
//   World world;
//   PhysicsWorld physics(world, settings.collisionLayers());
//   ... world.frame(dt);
//   RaycastHit hit;
//   if (physics.raycast(origin, math::up * -1.0f, hit, 100.0f, physics.layers().mask({"Asphalt"}))) ...
//
// Components made before it (or while none exists) join it when it is made.
class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(World& world, CollisionLayers layers = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The newest live physics world; exists() tells whether there is one.
    static PhysicsWorld& current();
    static bool exists();

    const CollisionLayers& layers() const { return layers_; }
    void setLayers(CollisionLayers layers);
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    // The nearest hit along the ray within maxDistance, against colliders on the mask's layers.
    // `direction` need not be normalised.
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), LayerMask mask = allLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider a sphere of `radius` touches moving from origin along direction.
    bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                    float maxDistance = std::numeric_limits<float>::infinity(), LayerMask mask = allLayers,
                    QueryTriggers triggers = QueryTriggers::Ignore, QueryBodies bodies = QueryBodies::All);

    // Simulated steps so far.
    std::uint64_t stepCount() const { return stepCount_; }
    // Wall-clock seconds the simulation library itself took in the last step (its step and the
    // wheels' ground casts), to set against the whole step.
    double lastSimulationSeconds() const { return lastSimulationSeconds_; }

    void physicsStep(float step) override;

private:
    friend class Rigidbody;
    friend class Collider;
    friend class WheelCollider;
    friend class Joint;
    struct Impl;

    static std::unique_ptr<Impl> makeSimulation();

    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    // A part whose transform, layer or data changed waits for the next sync; what the world writes
    // itself (the bodies' poses after a step) is not a change.
    void queue(Collider& collider);
    void queue(WheelCollider& wheel);
    void queue(Rigidbody& body);
    void markShapeDirty(Rigidbody& body);
    // Gives the simulation what changed since the last sync, before a step or a query.
    void sync();
    void syncCollider(Collider& collider);
    void syncWheel(WheelCollider& wheel);
    void syncBody(Rigidbody& body);
    void syncRiders();
    void detach(Collider& collider);
    void placeOwnObject(Collider& collider);
    void removeOwnObject(Collider& collider);
    void queueParts(GameObject& root); // colliders and wheels at and below it, after a body came
    Rigidbody* nearestBody(const Transform& from) const;
    // Spare blocks for the simulation, topped up at the step after bodies or colliders joined: after a
    // scene's load, before play.
    void keepSpareBlocks();
    bool simulated(const Collider* collider) const;
    template <class Call>
    void deliver(const Handle<Collider>& self, const Handle<Collider>& other, Call call);
    void dispatch();
    btDiscreteDynamicsWorld& dynamics();

    World& world_;
    CollisionLayers layers_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<Impl> impl_;
    std::uint64_t stepCount_ = 0;
    bool partsJoined_ = false;
    double lastSimulationSeconds_ = 0.0;
    std::uint32_t nextJoin_ = 1; // the order bodies and wheels joined in
    bool writing_ = false;       // the bodies' poses go to their transforms
    bool reorder_ = true;        // a body came, went or moved in its hierarchy
    bool jointsPending_ = false; // a body or a joint came: joints without a constraint try again
    PhysicsWorld* previous_ = nullptr;
};

} // namespace hb
