#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/JointKind.hpp"

#include <limits>
#include <memory>

class btTypedConstraint;
struct btJointFeedback;

namespace hb {

class PhysicsWorld;
class Rigidbody;

// Joins the Rigidbody on this object to `connectedBody` (or to the world when it is empty); a
// FixedJoint or a HingeJoint. Once the joint's force on this body exceeds breakForce after a step,
// the joint breaks: onJointBreak(float force) runs on the behaviours of this object with that force
// (N) and the joint component is destroyed.
//
//   auto& hitch = trailer.addComponent<HingeJoint>();
//   hitch.connectedBody = truckBody;
//   hitch.anchor = {0, 0.8f, 4.5f}; // local to the trailer
//   hitch.axis = {0, 1, 0};         // turns about its local up
//   hitch.breakForce = 250000;      // N
//
// The joint is set up from the poses the bodies have at the first physics step after it is enabled;
// changing its fields later has no effect until it is disabled and enabled again.
class Joint : public Behaviour {
    HB_BEHAVIOUR(Joint, Behaviour)

public:
    Joint();
    ~Joint() override;

    HB_FIELD(Handle<Rigidbody>, connectedBody, {});
    HB_FIELD(Vec3, anchor, Vec3{0.0f}, Unit{"m"}); // local space of this object
    HB_FIELD(float, breakForce, std::numeric_limits<float>::infinity(), Unit{"N"});
    HB_FIELD(bool, enableCollision, false); // whether the two bodies still collide with each other

    // The force the joint put on this body in the last step (N, world space).
    Vec3 currentForce() const;
    bool broken() const { return broken_; }

    void onEnable() override;
    void onDisable() override;

protected:
    virtual JointKind kind() const = 0;
    // The direction the joint's axis takes, local to this object.
    virtual Vec3 frameAxis() const { return math::forward; }

private:
    friend class PhysicsWorld;

    bool tryCreate(PhysicsWorld& world);
    void destroyConstraint();
    void clearFeedback();
    bool exceedsBreakForce(float& force) const;

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    Rigidbody* connected_ = nullptr;
    std::unique_ptr<btJointFeedback> feedback_;
    std::unique_ptr<btTypedConstraint> constraint_;
    bool broken_ = false;
    bool wasConnected_ = false; // to a body that may since be gone: never rejoin to the world
};

} // namespace hb
