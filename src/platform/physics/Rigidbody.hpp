#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/TransformListener.hpp"

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionObject;

namespace hb {

class Collider;
class PhysicsWorld;
class WheelCollider;
namespace bullet {
Collider* colliderOf(const btCollisionObject& object, int childIndex);
}

// How addForce and its kin read their argument.
enum class ForceMode {
    Force,          // N, spread over the physics step
    Acceleration,   // m/s², spread over the step, whatever the mass
    Impulse,        // N·s, at once
    VelocityChange, // m/s, at once, whatever the mass
};

// Axes a body may not move along or turn about (bits, combine with |).
namespace RigidbodyConstraints {
enum : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
}

// A simulated body. Its shape is every collider on its object and on descendants that have no nearer
// body of their own; wheel colliders below it carry it on their suspension.
//
//   auto& body = truck.addComponent<Rigidbody>();
//   body.mass = 10000;                      // the public fields take effect at the next physics step
//   body.setCenterOfMass({0, 0.4f, 0.2f});  // local space of the body's object
//   body.addForce({0, 0, 5000});            // in fixedUpdate: N for this step
//   Vec3 v = body.velocity();               // m/s, world space
//
// Moving the object's transform from a script teleports the body (its velocity stays); after each
// physics step the body's pose is written to the transform. A kinematic body follows its transform
// and pushes dynamic bodies; physics does not move it. Velocity and forces are world space. A body
// of one collider whose frame is the body's centre of mass collides as that collider's own shape.
class Rigidbody : public Behaviour, private TransformListener {
    HB_BEHAVIOUR(Rigidbody, Behaviour)

public:
    static constexpr float minimumMass = 1e-3f; // kg; a lighter mass is simulated as this one

    Rigidbody();
    ~Rigidbody() override;

    HB_FIELD(float, mass, 1.0f, Range{minimumMass, 1e7}, Unit{"kg"}); // > 0
    HB_FIELD(float, drag, 0.0f, Range{0, 1e4},
             Unit{"1/s"}); // the velocity falls by drag · velocity · Δt each step
    HB_FIELD(float, angularDrag, 0.05f, Range{0, 1e4}, Unit{"1/s"}); // the same for the angular velocity
    HB_FIELD(bool, useGravity, true);
    HB_FIELD(bool, isKinematic, false);
    HB_FIELD(unsigned, constraints, RigidbodyConstraints::None, Range{0, RigidbodyConstraints::FreezeAll});

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const; // rad/s, world space
    void setAngularVelocity(Vec3 angularVelocity);
    // The velocity of a world point moving with the body.
    Vec3 pointVelocity(Vec3 worldPoint) const;

    // Local space of the body's object. By default the centroid of its solid colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    Vec3 position() const;
    Quat rotation() const;
    // Teleports the body (for a kinematic one: moves it there before the next step).
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force); // N·m, world space
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps until something touches or moves it.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class WheelCollider;
    friend class Joint;
    friend class ContactPairs;
    friend Collider* bullet::colliderOf(const btCollisionObject& object, int childIndex);

    struct Applied; // the settings last given to the simulation
    void transformChanged() override;
    void createBody(PhysicsWorld& world);
    void destroyBody();
    // Lets go of the parts' shapes, out of the simulation until rebuildShape.
    void releaseShape();
    void rebuildShape();
    void applySettings();
    bool transformMoved() const;
    void teleportToTransform();
    void followTransform(); // kinematic: to the transform, moving there within the step
    void shareMassAmongWheels();
    bool anyWheelDriven() const;
    void writeTransform();
    void rememberTransform();
    float massForPhysics() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> shape_; // the parts, unless a single one is the body's shape
    std::unique_ptr<Applied> applied_;
    std::vector<Collider*> parts_;     // every collider attached to it, triggers too
    std::vector<Collider*> colliders_; // solid colliders, in the order of the shape's children
    std::vector<WheelCollider*> wheels_;
    Vec3 centerOfMass_{0.0f};
    bool centerOfMassSet_ = false;
    Vec3 velocity_{0.0f};        // kept while there is no simulated body
    Vec3 angularVelocity_{0.0f}; // ditto
    Vec3 syncedPosition_{0.0f};  // the transform's pose as physics last wrote or read it
    Quat syncedRotation_{1, 0, 0, 0};
    Vec3 syncedScale_{1.0f};
    Vec3 velocityBeforeStep_{0.0f};
    Vec3 angularVelocityBeforeStep_{0.0f};
    int depth_ = 0; // of the object in its hierarchy: parents write their pose first
    bool shapeDirty_ = true;
    bool queued_ = false;         // its transform changed: the world's next sync looks at it
    std::uint32_t joinOrder_ = 0; // when it joined the physics world
};

} // namespace hb
