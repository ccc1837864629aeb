#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/TransformListener.hpp"
#include "platform/physics/WheelFrictionCurve.hpp"
#include "platform/physics/WheelHit.hpp"

#include <cstdint>
#include <memory>

class btCollisionObject;

namespace hb {

class Collider;
class PhysicsWorld;
class Rigidbody;
class WheelContact;

// A wheel on a spring-damper suspension, on a child object of a Rigidbody (it registers with the
// nearest body above it). The suspension runs down the object's local −Y from its top, `center` (the
// wheel centre when fully compressed), over `suspensionDistance`; a ray of that length plus the radius
// finds the ground (colliders on layers the wheel's own layer touches; never triggers or its own body).
// Suspension, drive, brake and tyre forces act on the body at the contact, and the
// opposite ones on the ground's body when it is a dynamic one (a trailer bed, a bridge deck).
//
//   WheelCollider& wheel = frontLeft.addComponent<WheelCollider>();
//   wheel.radius = 0.55f;
//   // every physics step (fixedUpdate):
//   wheel.motorTorque = 1300;  // N·m about the axle, > 0 drives forward
//   wheel.brakeTorque = 0;     // N·m, ≥ 0
//   wheel.steerAngle = 20;     // degrees about local up, > 0 turns right
//   // every frame:
//   Vec3 p; Quat q; wheel.getWorldPose(p, q); mesh.transform().setPositionAndRotation(p, q);
//   WheelHit hit; if (wheel.getGroundHit(hit)) { surface = layers.name(hit.collider->gameObject().layer()); }
//
// While no wheel of the body has motor torque, a wheel that has all but stopped (under 0.2 m/s) holds
// the ground with up to 15 % of its load, as a tyre's own resistance does: a parked truck stays on a
// moderate slope, a towed trailer still starts to roll.
//
// At rest on level ground the suspension sits at targetPosition (0 fully extended .. 1 fully
// compressed): the spring carries the wheel's share of the body's weight there and pushes back by
// `spring` N/m away from it, with `damper` N·s/m against its speed.
class WheelCollider : public Behaviour, private TransformListener {
    HB_BEHAVIOUR(WheelCollider, Behaviour)

public:
    WheelCollider();
    ~WheelCollider() override;

    HB_FIELD(Vec3, center, Vec3{0.0f}, Unit{"m"}); // local space
    HB_FIELD(float, radius, 0.5f, Range{0.01, 10}, Unit{"m"});
    HB_FIELD(float, suspensionDistance, 0.3f, Range{0, 10}, Unit{"m"}); // of travel
    HB_FIELD(float, spring, 35000.0f, Range{0, 1e8}, Unit{"N/m"});
    HB_FIELD(float, damper, 4500.0f, Range{0, 1e8}, Unit{"N·s/m"});
    HB_FIELD(float, targetPosition, 0.5f, Range{0, 1});              // along the travel, from fully extended
    HB_FIELD(float, wheelMass, 20.0f, Range{0.01, 1e4}, Unit{"kg"}); // with the radius, the wheel's inertia
    HB_FIELD(float, wheelDampingRate, 0.25f, Range{0, 1e4}, Unit{"N·m·s/rad"}); // the axle's own drag
    HB_FIELD(WheelFrictionCurve, forwardFriction, (WheelFrictionCurve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f}));
    HB_FIELD(WheelFrictionCurve, sidewaysFriction, (WheelFrictionCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f}));

    // The inputs a script sets each physics step; not saved.
    float motorTorque = 0.0f; // N·m
    float brakeTorque = 0.0f; // N·m
    float steerAngle = 0.0f;  // degrees

    bool isGrounded() const { return grounded_; }
    // Rotations per minute, > 0 rolling forward.
    float rpm() const;
    // False (and the hit untouched) while the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;
    // The wheel centre on the suspension and its rotation: the object's, steered and spun.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // The body's mass this wheel carries (kg), shared out by where the wheels stand.
    float sprungMass() const { return sprungMass_; }
    Rigidbody* attachedRigidbody() const { return body_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The ground under the wheel, cast for all wheels before any of them pushes.
    struct GroundCast {
        Collider* collider = nullptr; // null: in the air
        const btCollisionObject* object = nullptr;
        float fraction = 1.0f; // of the reach
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
    };

    void transformChanged() override;
    float reach() const; // of the cast: the travel and the radius, m
    void castToGround();
    void beforeStep(float step);
    void afterStep(float step);
    void releaseContact();

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<WheelContact> contact_; // the tyre's friction in the solver
    GroundCast ground_;
    WheelHit hit_;
    bool grounded_ = false;
    float extension_ = -1.0f;      // current suspension length from the top (m); < 0 before the first step
    float angularVelocity_ = 0.0f; // rad/s about the axle
    float spinAngle_ = 0.0f;       // degrees
    float sprungMass_ = 0.0f;
    float driveLimit_ = 0.0f;     // the friction cap of the drive row this step (N)
    bool queued_ = false;         // moved or re-parented: the world's next sync looks for its body
    std::uint32_t joinOrder_ = 0; // when it joined the physics world
};

} // namespace hb
