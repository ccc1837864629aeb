/*
 * Makes the simulation's constraint between two bodies, or between one body and the fixed world,
 * and takes it down again. Enabling only registers the joint; the world calls tryCreate() at the
 * end of a sync, when the bodies are up to date. After a step the force left in feedback_ decides
 * whether the joint breaks.
 */
#include "platform/physics/Joint.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/internal/BulletConvert.hpp"
#include "platform/physics/internal/SimulationFactory.hpp"

namespace hb {

using bullet::toBt;

HB_DEFINE_BEHAVIOUR(Joint) {}

Joint::Joint() = default;

Joint::~Joint() {
    if (world_ != nullptr) {
        world_->removeJoint(*this);
    }
}

void Joint::onEnable() {
    if (PhysicsWorld::exists() && !broken_) {
        PhysicsWorld::current().addJoint(*this);
    }
}

void Joint::onDisable() {
    if (world_ != nullptr) {
        world_->removeJoint(*this);
    }
}

Vec3 Joint::currentForce() const {
    return feedback_ && constraint_ ? bullet::fromBt(feedback_->m_appliedForceBodyA) : Vec3(0.0f);
}

// False leaves the joint without a constraint but still registered; the world tries again after
// another body or joint has joined.
bool Joint::tryCreate(PhysicsWorld& world) {
    Rigidbody* own = getComponent<Rigidbody>();
    Rigidbody* other = connectedBody.get();
    if (own == nullptr || !own->body_ || own->world_ != &world) {
        return false;
    }
    if (other != nullptr && (!other->body_ || other->world_ != &world)) {
        return false;
    }
    if (other == own || (other == nullptr && wasConnected_)) {
        return false;
    }
    const Transform& t = transform();
    Vec3 axis = math::normalizeSafe(t.transformDirection(frameAxis()));
    if (axis == Vec3(0.0f)) {
        axis = t.right();
    }
    // Turns local forward onto the axis with the origin at the anchor, in world space. Each body
    // then gets this frame relative to its centre of mass, so the two copies coincide now and the
    // present pose becomes the joint's rest pose.
    btTransform world_frame(toBt(math::fromToRotation(math::forward, axis)), toBt(t.transformPoint(anchor)));
    btRigidBody& a = *own->body_;
    btRigidBody& b = other != nullptr ? *other->body_ : btTypedConstraint::getFixedBody();
    constraint_ = bullet::makeConstraint(kind(), {a, b, a.getCenterOfMassTransform().inverse() * world_frame,
                                                  b.getCenterOfMassTransform().inverse() * world_frame});
    feedback_ = std::make_unique<btJointFeedback>();
    clearFeedback();
    constraint_->setJointFeedback(feedback_.get());
    constraint_->enableFeedback(true);
    world.dynamics().addConstraint(constraint_.get(), !enableCollision);
    body_ = own;
    connected_ = other;
    wasConnected_ = other != nullptr;
    return true;
}

void Joint::destroyConstraint() {
    // The simulation holds a bare pointer to the constraint, and the constraint one to the
    // feedback, so they are let go in that order.
    if (constraint_ && world_ != nullptr) {
        world_->dynamics().removeConstraint(constraint_.get());
    }
    constraint_.reset();
    feedback_.reset();
    body_ = nullptr;
    connected_ = nullptr;
}

// Runs before each step, so a joint the solver passes over reads zero and not an older force.
void Joint::clearFeedback() {
    if (feedback_) {
        feedback_->m_appliedForceBodyA.setZero();
        feedback_->m_appliedTorqueBodyA.setZero();
        feedback_->m_appliedForceBodyB.setZero();
        feedback_->m_appliedTorqueBodyB.setZero();
    }
}

bool Joint::exceedsBreakForce(float& force) const {
    if (!constraint_ || !feedback_) {
        return false;
    }
    force = feedback_->m_appliedForceBodyA.length();
    // The comparison is strict, so the default infinite breakForce is never exceeded.
    return force > breakForce;
}

} // namespace hb
