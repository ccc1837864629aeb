/*
 * Carries a component's settings and transform into a Bullet rigid body, and the simulated pose
 * back out. createBody makes the body outside the simulation with an empty compound shape;
 * rebuildShape fills the compound from the colliders, and applySettings inserts the body and later
 * sends just what changed. The transform's pivot and Bullet's origin, the centre of mass, differ
 * by the scaled centerOfMass_, so teleportToTransform and followTransform add that offset and
 * writeTransform takes it off. While no body exists, the velocities live in the component's own
 * fields.
 */
#include "platform/physics/Rigidbody.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "platform/physics/internal/BulletConvert.hpp"
#include "platform/physics/internal/LocalPose.hpp"
#include "platform/physics/internal/ObjectTag.hpp"
#include "platform/physics/internal/SimulationFactory.hpp"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace hb {

using bullet::fromBt;
using bullet::toBt;

// What the Bullet body was last given, so that applySettings can skip unchanged settings. The
// starting drag and constraint values lie outside the ordinary ranges, which makes the first pass
// write them.
struct Rigidbody::Applied {
    float mass = -1.0f;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    bool kinematic = false;
    bool gravity = true;
    bool neverSleeps = false;
    Vec3 worldGravity{0.0f};
    unsigned constraints = ~0u;
    int group = 0;
    int mask = 0;
};

namespace {

// Our drag takes drag · v · Δt off the velocity each step; the simulation's damping multiplies the
// velocity by (1 − damping)^Δt.
float dampingFor(float drag) {
    // With a step of 0.02 s and drag 5, keep is 0.9 and the result is 1 − 0.9^50, about 0.995;
    // raising the remainder to the power 0.02 gives 0.9 back.
    float keep = 1.0f - std::max(0.0f, drag) * Time::fixedDeltaTime;
    // At 0.02 s a drag of 50 or more would take off the whole speed or reverse it, so full damping
    // is the limit.
    if (keep <= 0.0f) {
        return 1.0f;
    }
    return 1.0f - std::pow(keep, 1.0f / Time::fixedDeltaTime);
}

// A set bit locks its axis with factor 0. Constraints 16 with firstBit 3 give (1, 0, 1): no
// turning about y.
btVector3 freeAxes(unsigned constraints, unsigned firstBit) {
    auto axis = [&](unsigned i) { return (constraints >> (firstBit + i) & 1u) != 0 ? 0.0f : 1.0f; };
    return {axis(0), axis(1), axis(2)};
}

} // namespace

HB_DEFINE_BEHAVIOUR(Rigidbody) {
    type.method("wakeUp", &Rigidbody::wakeUp);
}

Rigidbody::Rigidbody()
    : applied_(std::make_unique<Applied>()) {}

Rigidbody::~Rigidbody() {
    if (world_ != nullptr) {
        world_->removeBody(*this);
    }
}

// The picture draws a body between its last two steps, however the frames fall between them.
void Rigidbody::onEnable() {
    World::current().poseInterpolation().track(transform());
    if (PhysicsWorld::exists()) {
        PhysicsWorld::current().addBody(*this);
    }
}

// Leaves through world_, the world it joined, because current() may by now be a newer one.
void Rigidbody::onDisable() {
    World::current().poseInterpolation().untrack(transform());
    if (world_ != nullptr) {
        world_->removeBody(*this);
    }
}

// Bullet takes a mass of zero to mean a static body, so the floor is applied here and the public
// field keeps what the script wrote.
float Rigidbody::massForPhysics() const {
    return std::max(mass, minimumMass);
}

void Rigidbody::createBody(PhysicsWorld& world) {
    world_ = &world;
    shape_ = std::make_unique<btCompoundShape>(false);
    // No motion state is given, so poses are read from and written to the body directly. The unit
    // inertia is a placeholder until applySettings inserts the body.
    btRigidBody::btRigidBodyConstructionInfo info(massForPhysics(), nullptr, shape_.get(),
                                                  btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    bullet::tagBody(*body_, *this);
    body_->setSleepingThresholds(0.1f, 0.1f);
    *applied_ = Applied{};
    shapeDirty_ = true;
    teleportToTransform();
    body_->setLinearVelocity(toBt(velocity_));
    body_->setAngularVelocity(toBt(angularVelocity_));
}

void Rigidbody::destroyBody() {
    if (!body_) {
        return;
    }
    // Saved so that a body disabled and enabled again goes on at its old speed; createBody hands
    // both values back.
    velocity_ = fromBt(body_->getLinearVelocity());
    angularVelocity_ = fromBt(body_->getAngularVelocity());
    // The dynamics world keeps raw pointers, so the body must leave it before being freed, and the
    // body goes before the shape it points to.
    if (body_->isInWorld()) {
        world_->dynamics().removeRigidBody(body_.get());
    }
    body_.reset();
    shape_.reset();
    parts_.clear();
    colliders_.clear();
    wheels_.clear();
    world_ = nullptr;
}

void Rigidbody::transformChanged() {
    world_->queue(*this);
}

// Takes the body out of the simulation before its shape changes, since cached contacts and bounds
// refer to the old one. It stays out until applySettings inserts it again.
void Rigidbody::releaseShape() {
    if (body_->isInWorld()) {
        world_->dynamics().removeRigidBody(body_.get());
    }
    while (shape_->getNumChildShapes() > 0) {
        shape_->removeChildShapeByIndex(shape_->getNumChildShapes() - 1);
    }
    // The body may be using a collider's own shape directly; pointing it back at the compound lets
    // that collider replace or free its shape.
    body_->setCollisionShape(shape_.get());
    colliders_.clear();
    shapeDirty_ = true;
}

// Order matters here: the centre of mass must be known before the children are placed around it,
// and the group and mask before applySettings inserts the body.
void Rigidbody::rebuildShape() {
    releaseShape();
    for (Collider* c : parts_) {
        if (c->solidPart() && c->shape_) {
            colliders_.push_back(c);
        }
    }
    // In the order the colliders joined the world, so that a rebuild keeps the children's order.
    std::sort(colliders_.begin(), colliders_.end(),
              [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
    const Transform& own = transform();
    Vec3 scale = own.lossyScale();
    // Volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3. The small floor on the volume keeps flat
    // shapes counted, and without colliders the centre falls on the pivot.
    if (!centerOfMassSet_) {
        // The centroid of the colliders' boxes, each weighted by its volume.
        Vec3 sum(0.0f);
        float weight = 0.0f;
        for (Collider* c : colliders_) {
            Vec3 origin = Vec3(poseRelativeTo(c->transform(), own) * Vec4(c->shapeOrigin(), 1.0f));
            btVector3 lo, hi;
            c->shape_->shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = hi - lo;
            float volume = std::max(1e-6f, extent.x() * extent.y() * extent.z());
            sum += origin * volume;
            weight += volume;
        }
        centerOfMass_ = weight > 0.0f ? sum / weight : Vec3(0.0f);
    }
    int group = 0;
    int mask = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Mat4 pose = poseRelativeTo(c->transform(), own);
        c->poseInBody_ = pose;
        Vec3 origin = Vec3(pose * Vec4(c->shapeOrigin(), 1.0f));
        // Bullet's body origin is the centre of mass, so children are placed relative to it, in
        // scaled units: scale 2, origin 1.5 and centre 0.5 give 2.
        btTransform child(toBt(rotationOf(pose)), toBt(scale * (origin - centerOfMass_)));
        shape_->addChildShape(child, c->shape_->shape.get());
        int layer = c->gameObject().layer();
        c->syncedLayer_ = layer;
        // A body has one group and one mask for all its children, so both are unions: parts on
        // layers 1 and 3 give group 2 | 8 = 10.
        group |= static_cast<int>(LayerMask{1} << layer);
        mask |= static_cast<int>(world_->layers().collisionMask(layer));
    }
    // A single part whose frame is the centre of mass collides as its own shape, without a compound
    // around it; the compound still holds it, and the inertia comes from there as before.
    const bool plain = shape_->getNumChildShapes() == 1 &&
                       shape_->getChildTransform(0).getOrigin().isZero() &&
                       shape_->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity();
    body_->setCollisionShape(plain ? shape_->getChildShape(0) : shape_.get());
    applied_->group = group;
    applied_->mask = mask;
    applied_->mass = -1.0f; // inertia follows the new shape
    // Kept for writeTransform, which must undo the offset with the same scale the children were
    // built with.
    syncedScale_ = scale;
    shapeDirty_ = false;
    // The centre of mass may have moved within the object, so the body's origin is set again to
    // leave the object where it is.
    teleportToTransform();
    applySettings();
}

// Sends the differences between the fields and Applied, and inserts the body if it is outside the
// simulation. A new setting needs a member in Applied and a comparison here.
void Rigidbody::applySettings() {
    Applied& a = *applied_;
    const bool neverSleeps = !wheels_.empty();
    const float m = massForPhysics();
    const bool inserting = !body_->isInWorld();
    // Always entered as a dynamic body, so the world integrates it; kinematic is switched in place
    // after, which keeps its contacts (a truck frozen inside a trigger does not leave it).
    if (inserting || (!isKinematic && (a.kinematic || a.mass != m))) {
        btVector3 inertia(0, 0, 0);
        if (shape_->getNumChildShapes() > 0) {
            shape_->calculateLocalInertia(m, inertia);
        }
        // A solid ball has inertia 2/5 · m · r², which for r = 0.5 is 0.1 · m. Zero inertia would
        // leave Bullet unable to turn the body.
        if (inertia.isZero()) {
            inertia.setValue(0.1f * m, 0.1f * m, 0.1f * m); // a ball of 0.5 m for a body without shape
        }
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(m, inertia);
        // setMassProps changes the local inertia; the world-space tensor used for torques has to
        // be refreshed from it.
        body_->updateInertiaTensor();
        // A change of mass alone does not wake a sleeping body; entering the world or ceasing to
        // be kinematic does.
        if (inserting || a.kinematic) {
            body_->forceActivationState(neverSleeps ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            body_->activate(true);
        }
        a.mass = m;
        a.kinematic = false;
    }
    if (inserting) {
        world_->dynamics().addRigidBody(body_.get(), a.group, a.mask);
    }
    if (isKinematic && !a.kinematic) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->forceActivationState(DISABLE_DEACTIVATION);
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's speed from this pose to the current one, so making
        // them equal starts it at rest.
        body_->setInterpolationWorldTransform(body_->getWorldTransform());
        a.kinematic = true;
        a.mass = -1.0f;
    }
    // Wheels can come or go without a new insertion. The state is forced because Bullet's plain
    // setter is ignored while deactivation is disabled.
    if (!isKinematic && neverSleeps != a.neverSleeps) {
        body_->forceActivationState(neverSleeps ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body_->activate(true);
    }
    a.neverSleeps = neverSleeps;
    // A Bullet body has a single friction and bounciness, so the collider that joined first
    // decides for the whole body.
    if (!colliders_.empty()) {
        body_->setFriction(colliders_.front()->friction);
        body_->setRestitution(colliders_.front()->bounciness);
    }
    if (drag != a.drag || angularDrag != a.angularDrag) {
        body_->setDamping(dampingFor(drag), dampingFor(angularDrag));
        a.drag = drag;
        a.angularDrag = angularDrag;
    }
    Vec3 gravity = useGravity ? world_->gravity() : Vec3(0.0f);
    // Insertion makes Bullet overwrite a dynamic body's gravity with its world's own unless the
    // flag forbids it, so the value is sent again then even if unchanged.
    if (inserting || useGravity != a.gravity || gravity != a.worldGravity) {
        int flags = body_->getFlags();
        body_->setFlags(useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY)
                                   : (flags | BT_DISABLE_WORLD_GRAVITY));
        body_->setGravity(toBt(gravity));
        a.gravity = useGravity;
        a.worldGravity = gravity;
    }
    // Bits 0 to 2 lock movement along x, y and z; bits 3 to 5 lock rotation about them.
    if (constraints != a.constraints) {
        body_->setLinearFactor(freeAxes(constraints, 0));
        body_->setAngularFactor(freeAxes(constraints, 3));
        a.constraints = constraints;
    }
}

// Compares exactly with the last synced pose, so the smallest move counts. Scale is not looked at.
bool Rigidbody::transformMoved() const {
    const Transform& t = transform();
    return t.position() != syncedPosition_ || t.rotation() != syncedRotation_;
}

void Rigidbody::teleportToTransform() {
    const Transform& t = transform();
    Quat q = t.rotation();
    Vec3 p = t.position();
    // A pivot at (10, 0, 0), unrotated, with scale 2 and centre (0, 0.5, 0) puts the body at (10,
    // 1, 0).
    btTransform pose(toBt(q), toBt(p + q * (t.lossyScale() * centerOfMass_)));
    body_->setCenterOfMassTransform(pose);
    // Both poses jump together, so a kinematic body gains no speed from the distance covered.
    body_->setInterpolationWorldTransform(pose);
    if (body_->isInWorld()) {
        body_->activate();
    }
    syncedPosition_ = p;
    syncedRotation_ = q;
}

void Rigidbody::followTransform() {
    // Only the pose: the world takes the speed from the last pose to this one (bodies resting on a
    // moving kinematic body ride along).
    const Transform& t = transform();
    Quat q = t.rotation();
    Vec3 p = t.position();
    // This leaves the interpolation pose at the previous place, which is where that speed is
    // measured from; teleportToTransform would erase it.
    body_->setWorldTransform(btTransform(toBt(q), toBt(p + q * (t.lossyScale() * centerOfMass_))));
    syncedPosition_ = p;
    syncedRotation_ = q;
}

void Rigidbody::shareMassAmongWheels() {
    // Shares that hold the body level: they add up to the mass and balance about the centre of mass in
    // the body's ground plane (least squares over the wheels, no share below zero).
    const std::size_t n = wheels_.size();
    if (n == 0) {
        return;
    }
    const float m = massForPhysics();
    const Transform& own = transform();
    const Vec3 com = own.transformPoint(centerOfMass_);
    // The normal matrix of the constraints: shares sum to m, and their moments in x and z are
    // zero. For mass 900 with front wheels at z = 1, rear at z = −2 and x = ±1, each front wheel
    // carries 300 and each rear one 150.
    glm::dmat3 normal(0.0);
    for (WheelCollider* w : wheels_) {
        Vec3 offset = own.inverseTransformDirection(w->transform().transformPoint(w->center) - com);
        glm::dvec3 row(1.0, offset.x, offset.z);
        normal += glm::outerProduct(row, row);
    }
    // Fewer than three wheels, or wheels in one line, leave the matrix singular; the mass is then
    // split evenly.
    bool solved = std::abs(glm::determinant(normal)) > 1e-9;
    glm::dvec3 lambda = solved ? glm::inverse(normal) * glm::dvec3(m, 0.0, 0.0) : glm::dvec3(0.0);
    float total = 0.0f;
    for (WheelCollider* w : wheels_) {
        Vec3 offset = own.inverseTransformDirection(w->transform().transformPoint(w->center) - com);
        double share =
            solved ? glm::dot(lambda, glm::dvec3(1.0, offset.x, offset.z)) : m / static_cast<double>(n);
        w->sprungMass_ = static_cast<float>(std::max(0.0, share));
        total += w->sprungMass_;
    }
    // Cutting negative shares to zero raises the total, so the rest are scaled back: 120 and −20
    // of mass 100 become 120 and 0, then 100 and 0.
    for (WheelCollider* w : wheels_) {
        w->sprungMass_ = total > 0.0f ? w->sprungMass_ * m / total : m / static_cast<float>(n);
    }
}

// Reverse torque counts as driven too, since any nonzero value passes.
bool Rigidbody::anyWheelDriven() const {
    return std::any_of(wheels_.begin(), wheels_.end(),
                       [](const WheelCollider* w) { return w->motorTorque != 0.0f; });
}

void Rigidbody::writeTransform() {
    const btTransform& pose = body_->getCenterOfMassTransform();
    Quat q = bullet::rotationOf(pose);
    // The inverse of teleportToTransform's offset: a body at (10, 1, 0) with scaled centre (0, 1,
    // 0) puts the pivot back at (10, 0, 0).
    Vec3 p = bullet::positionOf(pose) - q * (syncedScale_ * centerOfMass_);
    transform().setPositionAndRotation(p, q);
}

// Reads the pose back from the transform, since setting it through a parent may round, and
// transformMoved compares exactly.
void Rigidbody::rememberTransform() {
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
}

Vec3 Rigidbody::velocity() const {
    return body_ ? fromBt(body_->getLinearVelocity()) : velocity_;
}

// The field carries the value until createBody when there is no body; a live kinematic body's
// speed is left alone.
void Rigidbody::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    if (body_ && !isKinematic) {
        body_->setLinearVelocity(toBt(velocity));
        body_->activate();
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? fromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (body_ && !isKinematic) {
        body_->setAngularVelocity(toBt(angularVelocity));
        body_->activate();
    }
}

// Adds the spin's share, ω × r: turning at 2 rad/s about y, a point 1 m out along x gains (0, 0,
// −2).
Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vec3 Rigidbody::centerOfMass() const {
    return centerOfMass_;
}

// The centre is built into the children's offsets, so changing it needs a rebuild; the flag stops
// that rebuild from computing its own centre.
void Rigidbody::setCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    shapeDirty_ = true;
    if (world_ != nullptr) {
        world_->queue(*this);
    }
}

// centerOfMass() keeps giving the old value until the next rebuild works out the centroid.
void Rigidbody::resetCenterOfMass() {
    centerOfMassSet_ = false;
    shapeDirty_ = true;
    if (world_ != nullptr) {
        world_->queue(*this);
    }
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (body_) {
        return bullet::positionOf(body_->getCenterOfMassTransform());
    }
    return transform().transformPoint(centerOfMass_);
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

Quat Rigidbody::rotation() const {
    return transform().rotation();
}

// Writes the transform alone; the simulation takes the new pose at its next sync.
void Rigidbody::movePosition(Vec3 position) {
    transform().setPosition(position);
}

void Rigidbody::moveRotation(Quat rotation) {
    transform().setRotation(rotation);
}

// Forces gather until the next step, while impulses change the velocity at once. The two
// mass-independent modes multiply by the mass to cancel Bullet's division: 3 m/s² on 1000 kg is
// sent as 3000 N.
void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!body_ || isKinematic) {
        return;
    }
    btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        body_->applyCentralForce(f * massForPhysics());
        break;
    case ForceMode::Impulse:
        body_->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        body_->applyCentralImpulse(f * massForPhysics());
        break;
    }
    body_->activate();
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
    addForce(transform().transformDirection(localForce), mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    if (!body_ || isKinematic) {
        return;
    }
    btVector3 f = toBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes, not relative to the
    // pivot.
    btVector3 arm = toBt(worldPosition - worldCenterOfMass());
    switch (mode) {
    case ForceMode::Force:
        body_->applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        body_->applyForce(f * massForPhysics(), arm);
        break;
    case ForceMode::Impulse:
        body_->applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        body_->applyImpulse(f * massForPhysics(), arm);
        break;
    }
    body_->activate();
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!body_ || isKinematic) {
        return;
    }
    btVector3 t = toBt(torque);
    // Turns a wanted angular acceleration into a torque. Kinematic bodies have returned above;
    // their inverse inertia is zero and could not be inverted.
    btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        body_->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        body_->applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        body_->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body_->applyTorqueImpulse(inertia * t);
        break;
    }
    body_->activate();
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
    addTorque(transform().transformDirection(localTorque), mode);
}

bool Rigidbody::isSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

// Bodies with wheels are left out because they are kept from deactivating. Speeds are cleared
// first so that waking does not resume the old motion.
void Rigidbody::sleep() {
    if (body_ && !isKinematic && wheels_.empty()) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (body_) {
        // Forcing applies to kinematic bodies too, and the call restarts the timer that leads to
        // sleep.
        body_->activate(true);
    }
}

} // namespace hb
