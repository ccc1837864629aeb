/*
 * Simulates a wheel as one ray down the suspension plus forces on the body, with its spin kept as
 * separate state. In each step castToGround stores what the ray hit, beforeStep turns that into a
 * load, slips and limits for the contact constraint, and after the solver has run afterStep reads
 * the constraint's force back to update the spin. The slips use the spin left by the previous
 * afterStep, so the two halves feed each other from step to step.
 */
#include "platform/physics/WheelCollider.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/internal/BulletConvert.hpp"
#include "platform/physics/internal/ClosestRayHit.hpp"
#include "platform/physics/internal/ObjectTag.hpp"
#include "platform/physics/internal/WheelContact.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

using bullet::fromBt;
using bullet::toBt;

namespace {

// Below this speed (m/s) slips are measured against it, so they stay finite at a standstill.
constexpr float slipSpeedFloor = 0.1f;
// An undriven tyre slower than this (m/s) holds where it stands, with up to this share of its load:
// enough for a parked truck on a moderate slope, little enough for a truck to pull a trailer away.
constexpr float restingSpeed = 0.2f;
constexpr float restingHold = 0.15f;

// An object not tagged as a body is stood in for by Bullet's shared fixed body, which has no
// velocity, so the caller handles terrain and a moving platform alike.
btRigidBody& groundBodyOf(const btCollisionObject& object) {
    if (object.getUserIndex() == bullet::BodyObject) {
        return *static_cast<btRigidBody*>(const_cast<btCollisionObject*>(&object));
    }
    return btTypedConstraint::getFixedBody();
}

Vec3 velocityAt(const btRigidBody& body, Vec3 point) {
    // Bullet expects an offset from the centre of mass here, not a world point; the result
    // includes the part due to rotation.
    return fromBt(body.getVelocityInLocalPoint(toBt(point) - body.getCenterOfMassPosition()));
}

} // namespace

HB_DEFINE_BEHAVIOUR(WheelCollider) {}

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
    if (world_ != nullptr) {
        world_->removeWheel(*this);
    }
}

void WheelCollider::onEnable() {
    if (PhysicsWorld::exists()) {
        PhysicsWorld::current().addWheel(*this);
    }
}

void WheelCollider::onDisable() {
    if (world_ != nullptr) {
        world_->removeWheel(*this);
    }
}

void WheelCollider::transformChanged() {
    // Relies on world_ being set, so the wheel may listen to its transform only while it is
    // registered.
    world_->queue(*this);
}

float WheelCollider::rpm() const {
    return angularVelocity_ * 60.0f / (2.0f * math::pi);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        return false;
    }
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    // A negative extension means no step has run yet, so the wheel is shown fully extended.
    position = t.transformPoint(center) - t.up() * (extension_ < 0.0f ? suspensionDistance : extension_);
    rotation =
        t.rotation() * math::angleAxis(steerAngle, math::up) * math::angleAxis(spinAngle_, math::right);
}

void WheelCollider::releaseContact() {
    if (contact_ && world_ != nullptr) {
        // The world holds a raw pointer to the constraint, so it has to be removed there before it
        // is freed.
        world_->dynamics().removeConstraint(contact_.get());
    }
    contact_.reset();
}

float WheelCollider::reach() const {
    return std::max(0.0f, suspensionDistance) + std::max(0.0f, radius);
}

void WheelCollider::castToGround() {
    // Cleared first, so that a missing body or a ray without a hit reads as in the air.
    ground_ = {};
    if (body_ == nullptr || !body_->body_) {
        return;
    }
    const Transform& t = transform();
    const Vec3 top = t.transformPoint(center);
    QueryFilter filter;
    filter.mask = world_->layers().collisionMask(gameObject().layer());
    filter.ignoredBody = body_;
    btVector3 from = toBt(top);
    btVector3 to = toBt(top - t.up() * reach());
    ClosestRayHit ray(filter, from, to);
    world_->dynamics().rayTest(from, to, ray);
    if (ray.collider != nullptr) {
        ground_ = {ray.collider, ray.m_collisionObject, ray.m_closestHitFraction, fromBt(ray.point),
                   fromBt(ray.normal)};
    }
}

void WheelCollider::beforeStep(float step) {
    grounded_ = false;
    extension_ = suspensionDistance;
    // Comes before the early return, so last step's friction and force don't linger on a wheel
    // that has left the ground.
    if (contact_) {
        contact_->off();
        contact_->clearFeedback();
    }
    if (body_ == nullptr || !body_->body_ || ground_.collider == nullptr) {
        return;
    }
    btRigidBody& vehicle = *body_->body_;
    const Transform& t = transform();
    const Vec3 up = t.up();

    grounded_ = true;
    // With the default sizes the reach is 0.8 m, so a hit at fraction 0.75 gives 0.6 - 0.5 = 0.1 m
    // of extension. Ground nearer than the radius clamps to 0, fully compressed.
    extension_ = std::clamp(ground_.fraction * reach() - radius, 0.0f, suspensionDistance);
    const Vec3 point = ground_.point;
    const Vec3 normal = ground_.normal;
    btRigidBody& ground = groundBodyOf(*ground_.object);
    const Vec3 relative = velocityAt(vehicle, point) - velocityAt(ground, point);

    // Suspension: carries the wheel's share of the weight at the target position.
    const float compression = suspensionDistance - extension_;
    // Negated because a sinking body moves against up: compressing counts as positive.
    const float compressionSpeed = -glm::dot(relative, up);
    const float carried = sprungMass_ * std::max(0.0f, glm::dot(-world_->gravity(), up));
    float damping = damper * compressionSpeed;
    if (sprungMass_ > 0.0f) {
        // No more than stops the compression in one step: a stiff damper on a light body stays calm.
        float most = sprungMass_ * std::abs(compressionSpeed) / step;
        // For 50 kg at 0.1 m/s and a 0.02 s step the cap is 250 N, which cuts the default damper's
        // 450 N.
        damping = std::clamp(damping, -most, most);
    }
    // The suspension pushes but never pulls, hence the floor at 0. With default settings, 0.2 m of
    // compression is 0.05 m past the target and adds 1750 N to the carried weight.
    const float load =
        std::max(0.0f, carried + spring * (compression - targetPosition * suspensionDistance) + damping);

    // Rolling and sideways directions on the ground.
    Vec3 heading = math::angleAxis(steerAngle, up) * t.forward();
    Vec3 forward = math::normalizeSafe(heading - normal * glm::dot(heading, normal));
    if (forward == Vec3(0.0f)) {
        // A heading straight along the normal leaves nothing after the projection, so the
        // direction is taken square to the axle instead.
        forward = math::normalizeSafe(glm::cross(t.right(), normal));
    }
    const Vec3 side = glm::cross(normal, forward);
    const float forwardSpeed = glm::dot(relative, forward);
    const float sideSpeed = glm::dot(relative, side);
    const float surfaceSpeed = angularVelocity_ * radius;
    // Positive when the wheel turns slower than the ground passes, negative when it spins faster:
    // locked at 10 m/s gives 1, spinning at a standstill gives -1.
    const float forwardSlip = (forwardSpeed - surfaceSpeed) /
                              std::max({std::abs(forwardSpeed), std::abs(surfaceSpeed), slipSpeedFloor});
    const float sidewaysSlip = sideSpeed / std::max(std::abs(forwardSpeed), slipSpeedFloor);

    hit_.collider = ground_.collider;
    hit_.point = point;
    hit_.normal = normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = side;
    hit_.force = load;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;

    // A wheel on a kinematic body still reports its hit and load, but applies no force.
    if (body_->isKinematic) {
        return;
    }
    const btVector3 armVehicle = toBt(point) - vehicle.getCenterOfMassPosition();
    vehicle.applyForce(toBt(normal * load), armVehicle);
    if (!ground.isStaticOrKinematicObject()) {
        ground.applyForce(toBt(normal * -load), toBt(point) - ground.getCenterOfMassPosition());
        // A sleeping ground body would not respond to the force, so it is woken.
        ground.activate();
    }

    // The tyre: drive and brake within the grip the slip leaves.
    const float grip = forwardFriction.limit(forwardSlip) * load;
    const float sideGrip = sidewaysFriction.limit(sidewaysSlip) * load;
    const float r = std::max(radius, 1e-3f);
    const float drive = motorTorque / r;
    // A tyre that has all but stopped with no drive sticks to the ground, as rubber does: without
    // that a parked truck would creep down every slope.
    const bool resting = std::abs(forwardSpeed) < restingSpeed && !body_->anyWheelDriven();
    const float brake = std::max(0.0f, brakeTorque) / r + (resting ? restingHold * load : 0.0f);
    // Kept for afterStep, which compares the solved force with it to detect sliding.
    driveLimit_ = grip;
    // A constraint is tied to its two bodies, so rolling onto a different ground body needs a new
    // one. The false below leaves collisions between the two enabled.
    if (!contact_ || &contact_->getRigidBodyB() != &ground) {
        releaseContact();
        contact_ = std::make_unique<WheelContact>(vehicle, ground);
        world_->dynamics().addConstraint(contact_.get(), false);
    }
    // Multiplying by the step turns forces into impulses. The brake widens the range around the
    // drive, as it can act either way: drive 1000 N, brake 400 N and grip 1200 N allow 600 to 1200
    // N.
    contact_->set({toBt(point), toBt(forward), toBt(side), std::clamp(drive - brake, -grip, grip) * step,
                   std::clamp(drive + brake, -grip, grip) * step, sideGrip * step});
}

void WheelCollider::afterStep(float step) {
    const float r = std::max(radius, 1e-3f);
    // The inertia of a solid disc, 2.5 kg·m² by default, floored because it is divided by.
    const float inertia = std::max(1e-3f, 0.5f * wheelMass * r * r);
    const float drive = motorTorque / r;
    // Leaves out the resting hold added in beforeStep, so that hold alone never counts as sliding.
    const float brake = std::max(0.0f, brakeTorque) / r;
    auto spinFreely = [&](float tyreTorque) {
        angularVelocity_ += (motorTorque - tyreTorque - wheelDampingRate * angularVelocity_) * step / inertia;
        // The brake may stop the wheel but not reverse it: if it can take off 0.8 rad/s this step,
        // a spin of 3 drops to 2.2 and one of 0.5 to 0.
        float stop = std::max(0.0f, brakeTorque) * step / inertia;
        angularVelocity_ = std::abs(angularVelocity_) <= stop
                               ? 0.0f
                               : angularVelocity_ - std::copysign(stop, angularVelocity_);
    };
    bool rolling = grounded_ && contact_ && body_ != nullptr && body_->body_ && !body_->isKinematic;
    if (!rolling) {
        spinFreely(0.0f);
    } else {
        const Vec3 forward = hit_.forwardDir;
        const float tyreForce = static_cast<float>(contact_->force().dot(toBt(forward)));
        const Vec3 relative =
            velocityAt(*body_->body_, hit_.point) - velocityAt(contact_->getRigidBodyB(), hit_.point);
        const float groundSpeed = glm::dot(relative, forward);
        // The tyre slides when its grip, not the drive and brake, set the force.
        bool sliding = std::abs(tyreForce) >= 0.98f * driveLimit_ && driveLimit_ > 0.0f &&
                       (drive + brake > driveLimit_ || drive - brake < -driveLimit_);
        if (sliding) {
            // The ground's force on the tyre acts back on the axle as a torque, slowing a wheel
            // that spins under power and speeding up a locked one.
            spinFreely(tyreForce * r);
            // Once the wheel's surface has caught up with the ground it rolls again.
            if ((angularVelocity_ * r - groundSpeed) * tyreForce < 0.0f) {
                angularVelocity_ = groundSpeed / r;
            }
        } else {
            // Without sliding the spin follows the ground speed directly; drive and brake act
            // through the body's motion.
            angularVelocity_ = groundSpeed / r;
        }
    }
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * step * math::rad2Deg, 360.0f);
    // fmod keeps the sign, so a wheel rolling backwards to -30 degrees is stored as 330.
    if (spinAngle_ < 0.0f) {
        spinAngle_ += 360.0f;
    }
}

} // namespace hb
