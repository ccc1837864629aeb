/*
 * Runs a Bullet simulation and keeps it matched to the scene's bodies, colliders, wheels and
 * joints. Components join and leave through the add and remove methods; later changes put them on
 * queues that sync() empties before a step or a cast. physicsStep() then advances the simulation,
 * writes poses back with queueing switched off, and collects joint breaks and contact events.
 * dispatch() reports those last, after the loops over the component lists, because the hooks may
 * add or remove components. The lists hold bare pointers, so a component has to leave before it is
 * freed.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/core/World.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "platform/physics/internal/BulletConvert.hpp"
#include "platform/physics/internal/ClosestRayHit.hpp"
#include "platform/physics/internal/ClosestSweepHit.hpp"
#include "platform/physics/internal/LocalPose.hpp"
#include "platform/physics/internal/ObjectTag.hpp"
#include "platform/physics/internal/PhysicsWorldImpl.hpp"
#include "platform/physics/internal/RecyclingAllocator.hpp"
#include "platform/physics/internal/SimulationFactory.hpp"
#include "platform/physics/internal/WheelContact.hpp"

#include <algorithm>
#include <chrono>

namespace hb {

using bullet::fromBt;
using bullet::toBt;

namespace {

// The most recently made world. Its destructor puts previous_ back, so nested worlds must end in
// the reverse order of their making.
PhysicsWorld* currentPhysics = nullptr;

// Casts longer than this are cut to it; the world is a few kilometres across.
constexpr float longestCast = 1.0e5f;

// Each part of the list, by its key, once; then the list is empty.
template <class Part, class Key, class Take>
void takeChanges(std::vector<Part*>& changed, Key key, Take take) {
    // take() must not add to this same list: that could invalidate the loop, and clear() would
    // drop the new entry while its queued_ flag stayed set.
    std::sort(changed.begin(), changed.end(),
              [&](const Part* a, const Part* b) { return key(*a) < key(*b); });
    for (Part* part : changed) {
        take(*part);
    }
    changed.clear();
}

template <class T>
void eraseOne(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Counts ancestors: 0 for an object without a parent, 2 for a grandchild. sync() orders the
// write-back of poses by it.
int depthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

std::unique_ptr<PhysicsWorld::Impl> PhysicsWorld::makeSimulation() {
    bullet::recycleAllocations(); // before the simulation's first block
    return std::make_unique<Impl>();
}

PhysicsWorld::PhysicsWorld(World& world, CollisionLayers layers)
    : world_(world)
    , layers_(std::move(layers))
    , impl_(makeSimulation())
    , previous_(currentPhysics) {
    currentPhysics = this;
    btDiscreteDynamicsWorld& dynamics = impl_->dynamics;
    dynamics.setGravity(toBt(gravity_));
    // Bullet then refreshes the bounds of active objects only, which is why placeOwnObject()
    // updates a moved static collider's bounds itself.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    // Joints pull back most of their drift each step: a hitch stays together in a hard swing.
    dynamics.getSolverInfo().m_erp = 0.6f;
    world.addSystem(*this);
    // Components that woke before the simulation existed join it now.
    for (Rigidbody* b : world.findObjectsOfType<Rigidbody>()) {
        // A component that already belongs to another physics world is left there.
        if (b->isActiveAndEnabled() && b->world_ == nullptr) {
            addBody(*b);
        }
    }
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        if (c->isActiveAndEnabled() && c->world_ == nullptr) {
            addCollider(*c);
        }
    }
    for (WheelCollider* w : world.findObjectsOfType<WheelCollider>()) {
        if (w->isActiveAndEnabled() && w->world_ == nullptr) {
            addWheel(*w);
        }
    }
    for (Joint* j : world.findObjectsOfType<Joint>()) {
        if (j->isActiveAndEnabled() && j->world_ == nullptr && !j->broken()) {
            addJoint(*j);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Either may go first: a world already gone has let go of its systems with it.
    if (World::exists() && &World::current() == &world_) {
        world_.removeSystem(*this);
    }
    Impl& m = *impl_;
    // Joints and wheels refer to bodies, so they go first. Each call erases its own entry from the
    // list, which is what ends these loops; an iterator would not survive the erasing.
    while (!m.joints.empty()) {
        removeJoint(*m.joints.back());
    }
    while (!m.wheels.empty()) {
        removeWheel(*m.wheels.back());
    }
    while (!m.colliders.empty()) {
        removeCollider(*m.colliders.back());
    }
    while (!m.bodies.empty()) {
        removeBody(*m.bodies.back());
    }
    if (currentPhysics == this) {
        currentPhysics = previous_;
    }
}

PhysicsWorld& PhysicsWorld::current() {
    return *currentPhysics;
}

bool PhysicsWorld::exists() {
    return currentPhysics != nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() {
    return impl_->dynamics;
}

void PhysicsWorld::setLayers(CollisionLayers layers) {
    layers_ = std::move(layers);
    for (Rigidbody* b : impl_->bodies) {
        markShapeDirty(*b);
    }
    for (Collider* c : impl_->colliders) {
        // Filters are fixed when an object is added to the simulation, so new layers mean adding
        // it again. No layer in 0..31 equals -1, so the next sync takes the layer as changed.
        c->syncedLayer_ = -1;
        queue(*c);
    }
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    impl_->dynamics.setGravity(toBt(gravity));
}

// ---- membership ------------------------------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody& body) {
    if (body.world_ == this) {
        return;
    }
    impl_->bodies.push_back(&body);
    body.createBody(*this);
    // Bodies and wheels draw from the same counter; sync() sorts by it, so the order in which they
    // changed has no effect.
    body.joinOrder_ = nextJoin_++;
    body.transform().addListener(body);
    queue(body);
    partsJoined_ = true;
    reorder_ = true;
    // A joint that could not be made for want of this body gets another try at the next sync.
    jointsPending_ = true;
    // Colliders and wheels below may have belonged to a body further up, or to none.
    queueParts(body.gameObject());
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    Impl& m = *impl_;
    // Kept to recognise wheels of other bodies whose contact has this one as its second body; they
    // must let go before destroyBody().
    btRigidBody* simulated = body.body_.get();
    // Constraints refer to the simulated body and have to go before it. The joints themselves stay
    // registered and are tried again once a body or joint joins.
    for (Joint* j : m.joints) {
        if (j->body_ == &body || j->connected_ == &body) {
            j->destroyConstraint();
        }
    }
    for (WheelCollider* w : m.wheels) {
        if (w->body_ == &body) {
            w->releaseContact();
            w->body_ = nullptr;
            queue(*w); // it may belong to a body further up
        } else if (w->contact_ && &w->contact_->getRigidBodyB() == simulated) {
            w->releaseContact();
        }
    }
    for (Collider* c : body.parts_) {
        removeOwnObject(*c);
        // With body_ cleared, the next sync looks for a body further up and no longer reaches for
        // this one.
        c->body_ = nullptr;
        queue(*c);
    }
    body.transform().removeListener(body);
    if (body.queued_) {
        body.queued_ = false;
        eraseOne(m.changedBodies, &body);
    }
    body.destroyBody();
    eraseOne(m.bodies, &body);
    eraseOne(m.writeOrder, &body);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.world_ == this) {
        return;
    }
    collider.world_ = this;
    // A collider that leaves and comes back gets a new id, so it then sorts after those that
    // stayed.
    collider.id_ = impl_->nextColliderId++;
    // shapeVersion_ starts at 1 and counts up, so a built version of 0 reads as outdated and the
    // next sync builds the shape.
    collider.builtVersion_ = 0;
    collider.joined_ = false;
    impl_->colliders.push_back(&collider);
    collider.transform().addListener(collider);
    queue(collider);
    partsJoined_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    Impl& m = *impl_;
    m.pairs.forget(collider.id_);
    collider.transform().removeListener(collider);
    if (collider.queued_) {
        collider.queued_ = false;
        eraseOne(m.changedColliders, &collider);
    }
    removeOwnObject(collider);
    Rigidbody* body = collider.body_;
    // Has to be read before body_ is cleared, since solidPart() is false without a body.
    const bool solid = collider.solidPart();
    collider.body_ = nullptr;
    eraseOne(m.colliders, &collider);
    if (body != nullptr) {
        eraseOne(body->parts_, &collider);
        if (solid) {
            // The body's shape holds this collider's part: rebuild it before the part goes.
            body->rebuildShape();
        }
    }
    collider.shape_.reset();
    collider.world_ = nullptr;
    collider.joined_ = false;
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
    if (wheel.world_ == this) {
        return;
    }
    wheel.world_ = this;
    wheel.joinOrder_ = nextJoin_++;
    impl_->wheels.push_back(&wheel);
    wheel.transform().addListener(wheel);
    queue(wheel);
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
    if (wheel.world_ != this) {
        return;
    }
    wheel.releaseContact();
    if (wheel.body_ != nullptr) {
        eraseOne(wheel.body_->wheels_, &wheel);
        wheel.body_ = nullptr;
    }
    wheel.transform().removeListener(wheel);
    if (wheel.queued_) {
        wheel.queued_ = false;
        eraseOne(impl_->changedWheels, &wheel);
    }
    eraseOne(impl_->wheels, &wheel);
    wheel.world_ = nullptr;
    // The wheel gets no more ground casts from this world, so the last result must not linger.
    wheel.grounded_ = false;
}

void PhysicsWorld::addJoint(Joint& joint) {
    if (joint.world_ == this) {
        return;
    }
    joint.world_ = this;
    impl_->joints.push_back(&joint);
    jointsPending_ = true;
}

void PhysicsWorld::removeJoint(Joint& joint) {
    if (joint.world_ != this) {
        return;
    }
    // Needs world_ to take the constraint out of the simulation, so world_ is cleared afterwards.
    joint.destroyConstraint();
    eraseOne(impl_->joints, &joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::queue(Collider& collider) {
    // While writing_ is set, transforms change because the simulation moved them, and queueing
    // that would feed its own result back as a scene edit. queued_ holds a collider to one entry
    // however often it changes between syncs.
    if (!writing_ && !collider.queued_) {
        collider.queued_ = true;
        impl_->changedColliders.push_back(&collider);
    }
}

void PhysicsWorld::queue(WheelCollider& wheel) {
    if (!writing_ && !wheel.queued_) {
        wheel.queued_ = true;
        impl_->changedWheels.push_back(&wheel);
    }
}

void PhysicsWorld::queue(Rigidbody& body) {
    if (!writing_ && !body.queued_) {
        body.queued_ = true;
        impl_->changedBodies.push_back(&body);
    }
}

void PhysicsWorld::markShapeDirty(Rigidbody& body) {
    body.shapeDirty_ = true;
    queue(body);
}

void PhysicsWorld::queueParts(GameObject& root) {
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse. The
    // walk also goes below nested bodies; parts there find the same nearest body again and stay
    // attached.
    auto walk = [this](auto& self, GameObject& object) -> void {
        for (const auto& component : object.components()) {
            if (auto* c = dynamic_cast<Collider*>(component.get()); c != nullptr && c->world_ == this) {
                queue(*c);
            } else if (auto* w = dynamic_cast<WheelCollider*>(component.get());
                       w != nullptr && w->world_ == this) {
                queue(*w);
            }
        }
        for (Transform* child : object.transform().children()) {
            self(self, child->gameObject());
        }
    };
    walk(walk, root);
}

// ---- keeping the simulation in step with the scene ------------------------------------------

// The nearest simulated body on the object or above it.
Rigidbody* PhysicsWorld::nearestBody(const Transform& from) const {
    for (const Transform* t = &from; t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        // A Rigidbody that has not joined this world is passed over. For a part below a door below
        // a truck, where only the truck's body has joined, the truck is returned.
        if (body != nullptr && body->world_ == this) {
            return body;
        }
    }
    return nullptr;
}

// The order of the passes matters. Colliders come before bodies because syncing a collider can
// mark its body's shape dirty, which queues that body in time for its own pass. The body pass may
// set reorder_, so the sorting follows it, and triggers are placed once the bodies are done.
void PhysicsWorld::sync() {
    Impl& m = *impl_;
    // In the order the parts joined, whatever order they changed in: the simulation's own lists then
    // come out the same.
    takeChanges(
        m.changedColliders, [](const Collider& c) { return c.id_; },
        [this](Collider& c) {
            c.queued_ = false;
            syncCollider(c);
        });
    takeChanges(
        m.changedWheels, [](const WheelCollider& w) { return w.joinOrder_; },
        [this](WheelCollider& w) {
            w.queued_ = false;
            syncWheel(w);
        });
    takeChanges(
        m.changedBodies, [](const Rigidbody& b) { return b.joinOrder_; },
        [this](Rigidbody& b) {
            b.queued_ = false;
            syncBody(b);
        });
    if (reorder_) {
        m.writeOrder = m.bodies;
        // Parents are written before children, because moving a parent carries its children along
        // and would spoil a pose already written to them. The stable sort keeps the order of
        // joining within a depth: depths 1, 0, 1 for A, B, C give B, A, C.
        std::stable_sort(m.writeOrder.begin(), m.writeOrder.end(),
                         [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
        reorder_ = false;
    }
    syncRiders();
    // Joints last: they take the bodies' frames as they now are.
    if (jointsPending_) {
        for (Joint* j : m.joints) {
            if (!j->constraint_ && !j->broken_) {
                j->tryCreate(*this);
            }
        }
        // Cleared even if some joints could not be made, so these are not tried again at each sync
        // but only after a body or joint joins.
        jointsPending_ = false;
    }
}

void PhysicsWorld::syncCollider(Collider& c) {
    if (!c.joined_) {
        c.joined_ = true;
        // solidPart() depends on this copy, so it is taken before anything below asks. Later edits
        // of isTrigger change nothing until the collider joins again.
        c.builtAsTrigger_ = c.isTrigger;
    }
    Rigidbody* want = c.staticOnly() ? nullptr : nearestBody(c.transform());
    if (want != c.body_) {
        // Works on the old body, so it runs before body_ takes the new one.
        detach(c);
        c.body_ = want;
        c.builtVersion_ = 0; // a part of a body may be built differently
        if (want != nullptr) {
            want->parts_.push_back(&c);
            if (c.solidPart()) {
                markShapeDirty(*want);
            }
        }
    }
    const Transform& t = c.transform();
    const Vec3 scale = t.lossyScale();
    if (c.shapeOutdated(scale)) {
        if (c.solidPart()) {
            c.body_->releaseShape(); // before the part it holds goes
            markShapeDirty(*c.body_);
        }
        removeOwnObject(c);
        c.buildShapeNow(scale);
    }
    if (c.solidPart()) {
        // The pose is compared relative to the body, so a body that moves together with its parts
        // needs no rebuild; only a part shifted against its body does.
        if (c.gameObject().layer() != c.syncedLayer_ ||
            poseRelativeTo(t, c.body_->transform()) != c.poseInBody_) {
            markShapeDirty(*c.body_);
        }
        return;
    }
    placeOwnObject(c);
}

// Static colliders and triggers are objects of their own in the simulation.
void PhysicsWorld::placeOwnObject(Collider& c) {
    btDiscreteDynamicsWorld& dynamics = impl_->dynamics;
    const int layer = c.gameObject().layer();
    if (c.object_ && layer != c.syncedLayer_) {
        // Group and mask are given when an object is added, so a changed layer takes it out here
        // and the code below adds a new one.
        removeOwnObject(c);
    }
    const Transform& t = c.transform();
    const Vec3 position = t.transformPoint(c.shapeOrigin());
    const Quat rotation = t.rotation();
    // An empty mesh or height field may leave nothing to place; the collider then waits without an
    // object until its data changes.
    if (!c.object_ && c.shape_) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape_->shape.get());
        bullet::tagCollider(*object, c);
        // Solid parts never get this far, so a body here means a trigger riding on it: kinematic
        // because it moves, while a collider without a body is static.
        int flags =
            c.body_ != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c.builtAsTrigger_) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        object->setCollisionFlags(flags);
        object->setFriction(c.friction);
        object->setRestitution(c.bounciness);
        object->setWorldTransform(bullet::toBt(rotation, position));
        // A rider is kept active so that Bullet refreshes its bounds in each step. A static
        // collider starts asleep and is left out of that.
        object->forceActivationState(c.body_ != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // The group is the layer's single bit and the mask its row in the table: layer 3 gives
        // group 8.
        dynamics.addCollisionObject(object.get(), static_cast<int>(LayerMask{1} << layer),
                                    static_cast<int>(layers_.collisionMask(layer)));
        c.object_ = std::move(object);
        c.syncedLayer_ = layer;
        c.syncedPosition_ = position;
        c.syncedRotation_ = rotation;
        if (c.body_ != nullptr) {
            impl_->riders.push_back(&c);
        }
    } else if (c.object_ && (position != c.syncedPosition_ || rotation != c.syncedRotation_)) {
        c.object_->setWorldTransform(bullet::toBt(rotation, position));
        if (c.body_ == nullptr) {
            // Riders are active and get this from the step itself; a sleeping static object would
            // keep its old bounds and be missed at its new place.
            dynamics.updateSingleAabb(c.object_.get());
        }
        c.syncedPosition_ = position;
        c.syncedRotation_ = rotation;
    }
}

void PhysicsWorld::removeOwnObject(Collider& c) {
    if (c.object_) {
        // The simulation holds a bare pointer, so the object is taken out before it is freed.
        impl_->dynamics.removeCollisionObject(c.object_.get());
        c.object_.reset();
        eraseOne(impl_->riders, &c);
    }
}

// Off its body (whose shape then waits for a rebuild) and out of the simulation.
void PhysicsWorld::detach(Collider& c) {
    if (Rigidbody* body = c.body_) {
        // solidPart() reads body_, so body_ is cleared only at the end.
        if (c.solidPart()) {
            body->releaseShape();
            markShapeDirty(*body);
        }
        eraseOne(body->parts_, &c);
    }
    removeOwnObject(c);
    c.body_ = nullptr;
}

// Triggers on a body follow it.
void PhysicsWorld::syncRiders() {
    // placeOwnObject() changes this list when a layer differs, so this has to follow the collider
    // pass, where a changed layer has already been dealt with.
    for (Collider* c : impl_->riders) {
        placeOwnObject(*c);
    }
}

void PhysicsWorld::syncWheel(WheelCollider& w) {
    Rigidbody* want = nearestBody(w.transform());
    // An unchanged owner ends it here, so a wheel that merely moved on its body keeps its contact.
    if (want == w.body_) {
        return;
    }
    if (w.body_ != nullptr) {
        eraseOne(w.body_->wheels_, &w);
    }
    w.releaseContact();
    w.body_ = want;
    if (want != nullptr) {
        want->wheels_.push_back(&w);
    }
}

void PhysicsWorld::syncBody(Rigidbody& b) {
    const int depth = depthOf(b.transform());
    if (depth != b.depth_) {
        b.depth_ = depth;
        reorder_ = true;
    }
    if (b.transform().lossyScale() != b.syncedScale_) {
        // Set directly: markShapeDirty() would queue the body again, onto the very list sync() is
        // walking.
        b.shapeDirty_ = true;
    }
    if (b.shapeDirty_) {
        b.rebuildShape();
    } else if (!b.isKinematic && b.transformMoved()) {
        // Carries a move made in the scene over to the simulation. Kinematic bodies are left out
        // because physicsStep() has them follow their transform.
        b.teleportToTransform();
    }
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::keepSpareBlocks() {
    std::vector<int>& partCounts = impl_->partCounts;
    partCounts.clear();
    for (const Rigidbody* b : impl_->bodies) {
        // Counts a body only while its simulated shape is the compound in shape_ and not some
        // other shape.
        if (b->shape_ && b->body_->getCollisionShape() == b->shape_.get()) {
            partCounts.push_back(b->shape_->getNumChildShapes());
        }
    }
    bullet::keepSpareBlocks(partCounts);
}

void PhysicsWorld::physicsStep(float step) {
    Impl& m = *impl_;
    sync();
    // Follows sync(), so the part counts already include the newcomers, and is skipped while
    // nothing has joined.
    if (partsJoined_) {
        keepSpareBlocks();
        partsJoined_ = false;
    }
    for (Rigidbody* b : m.bodies) {
        b->applySettings();
        if (b->isKinematic) {
            b->followTransform();
        }
        // The solver's answer to an impact overwrites the velocities, so the values from before it
        // are saved here.
        b->velocityBeforeStep_ = b->velocity();
        b->angularVelocityBeforeStep_ = b->angularVelocity();
        b->shareMassAmongWheels();
    }
    for (Joint* j : m.joints) {
        j->clearFeedback();
    }
    // The library's own work of the step, timed apart: the wheels' ground casts and its step.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point castsBegan = Clock::now();
    // The casts run as a loop of their own, so no wheel's cast sees what another wheel's
    // beforeStep() did, and they can be timed alone.
    for (WheelCollider* w : m.wheels) {
        w->castToGround();
    }
    const Clock::time_point castsEnded = Clock::now();
    for (WheelCollider* w : m.wheels) {
        w->beforeStep(step);
    }
    const Clock::time_point stepBegan = Clock::now();
    // With 0 as the maximum of sub-steps Bullet advances once by exactly this step and does not
    // split it or carry time over.
    m.dynamics.stepSimulation(step, 0);
    // Adds two spans and leaves out beforeStep() between them. Casts from 0 to 2 ms and a step
    // from 3 to 7 ms give 6 ms.
    lastSimulationSeconds_ = std::chrono::duration<double>(castsEnded - castsBegan).count() +
                             std::chrono::duration<double>(Clock::now() - stepBegan).count();
    ++stepCount_;

    writing_ = true;
    for (Rigidbody* b : m.writeOrder) {
        if (!b->isKinematic) {
            b->writeTransform();
        }
    }
    writing_ = false;
    // A separate pass, because writing one body can still move the transforms of bodies below it;
    // the finished pose is what gets remembered.
    for (Rigidbody* b : m.bodies) {
        b->rememberTransform();
    }
    for (WheelCollider* w : m.wheels) {
        w->afterStep(step);
    }
    m.breaks.clear();
    for (Joint* j : m.joints) {
        float force = 0.0f;
        if (j->exceedsBreakForce(force)) {
            j->destroyConstraint();
            // Keeps later syncs from making the constraint again. The component itself is
            // destroyed in dispatch(), since taking it off m.joints inside this loop would upset
            // the loop.
            j->broken_ = true;
            m.breaks.push_back({Handle<Joint>(j), force});
        }
    }
    m.events.clear();
    m.pairs.update(m.dispatcher, m.events);
    dispatch();
}

// ---- hooks -----------------------------------------------------------------------------------

bool PhysicsWorld::simulated(const Collider* c) const {
    return c != nullptr && c->isActiveAndEnabled() && c->world_ == this;
}

// Passes one event to the behaviours on self's object and then to those on its body's object. It
// sends nothing if either collider has been destroyed, disabled or taken out of this world since
// the event was collected.
template <class Call>
void PhysicsWorld::deliver(const Handle<Collider>& self, const Handle<Collider>& other, Call call) {
    Collider* s = self.get();
    if (!simulated(s) || !simulated(other.get())) {
        return;
    }
    Handle<GameObject> targets[2] = {Handle<GameObject>(&s->gameObject()), nullptr};
    // Without the second test a body on the collider's own object would make its behaviours hear
    // the event twice.
    if (Rigidbody* body = s->attachedRigidbody();
        body != nullptr && &body->gameObject() != &s->gameObject()) {
        targets[1] = Handle<GameObject>(&body->gameObject());
    }
    for (const Handle<GameObject>& target : targets) {
        // A hook may destroy objects or add and remove components, so each round resolves the
        // handles afresh and goes by index, where an iterator could dangle. Once either collider
        // drops out, the remaining behaviours are not called.
        for (std::size_t i = 0;; ++i) {
            GameObject* o = target.get();
            Collider* me = self.get();
            Collider* them = other.get();
            if (o == nullptr || i >= o->components().size() || !simulated(me) || !simulated(them)) {
                break;
            }
            Behaviour* b = o->components()[i].get();
            if (b->alive() && b->isActiveAndEnabled()) {
                call(*b, *them);
            }
        }
    }
}

void PhysicsWorld::dispatch() {
    Impl& m = *impl_;
    using Event = ContactPairs::Event;
    // Hooks run while this list is being walked. A cast from a hook only syncs, but a nested
    // physicsStep() would clear the list under the loop, so hooks must not start one.
    for (const Event& e : m.events) {
        switch (e.kind) {
        case Event::TriggerEnter:
            // Both sides are told, first a's objects with b as the other, then the reverse. If the
            // first call removes either collider, the second sends nothing.
            deliver(e.a, e.b, [](Behaviour& b, Collider& other) {
                World::guarded(b, "onTriggerEnter", [&] { b.onTriggerEnter(other); });
            });
            deliver(e.b, e.a, [](Behaviour& b, Collider& other) {
                World::guarded(b, "onTriggerEnter", [&] { b.onTriggerEnter(other); });
            });
            break;
        case Event::TriggerExit:
            deliver(e.a, e.b, [](Behaviour& b, Collider& other) {
                World::guarded(b, "onTriggerExit", [&] { b.onTriggerExit(other); });
            });
            deliver(e.b, e.a, [](Behaviour& b, Collider& other) {
                World::guarded(b, "onTriggerExit", [&] { b.onTriggerExit(other); });
            });
            break;
        case Event::CollisionEnter:
            // The other collider is ignored because forA already describes the contact as seen
            // from a's side; forB does the same for b.
            deliver(e.a, e.b, [&e](Behaviour& b, Collider&) {
                World::guarded(b, "onCollisionEnter", [&] { b.onCollisionEnter(e.forA); });
            });
            deliver(e.b, e.a, [&e](Behaviour& b, Collider&) {
                World::guarded(b, "onCollisionEnter", [&] { b.onCollisionEnter(e.forB); });
            });
            break;
        }
    }
    for (const Impl::JointBreak& broken : m.breaks) {
        // If the joint is already gone, the target stays null and neither the hook nor the destroy
        // below runs.
        Handle<GameObject> target = broken.joint ? Handle<GameObject>(&broken.joint->gameObject()) : nullptr;
        for (std::size_t i = 0;; ++i) {
            GameObject* o = target.get();
            if (o == nullptr || i >= o->components().size()) {
                break;
            }
            Behaviour* b = o->components()[i].get();
            if (b->alive() && b->isActiveAndEnabled()) {
                World::guarded(*b, "onJointBreak", [&] { b->onJointBreak(broken.force); });
            }
        }
        // Resolved again, because a hook may have destroyed the joint itself.
        if (Joint* j = broken.joint.get()) {
            world_.destroy(*j);
        }
    }
}

// ---- casts -----------------------------------------------------------------------------------

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    Vec3 along = math::normalizeSafe(direction);
    // The default distance is infinite, which would put the end point at infinity; the cut keeps
    // it finite.
    float length = std::min(maxDistance, longestCast);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (along == Vec3(0.0f) || !(length > 0.0f)) {
        return false;
    }
    // Takes in what changed in the scene since the last step, so the cast meets colliders where
    // they are now. A cast can therefore rebuild shapes and create joints.
    sync();
    QueryFilter filter{mask, triggers, nullptr};
    btVector3 from = toBt(origin);
    btVector3 to = toBt(origin + along * length);
    ClosestRayHit ray(filter, from, to);
    impl_->dynamics.rayTest(from, to, ray);
    if (ray.collider == nullptr) {
        return false;
    }
    hit.collider = ray.collider;
    hit.point = fromBt(ray.point);
    hit.normal = fromBt(ray.normal);
    // The fraction runs from 0 to 1 over the shortened length: 0.25 of a 20 m cast is 5 m.
    hit.distance = ray.m_closestHitFraction * length;
    return true;
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggers triggers, QueryBodies bodies) {
    Vec3 along = math::normalizeSafe(direction);
    float length = std::min(maxDistance, longestCast);
    if (along == Vec3(0.0f) || !(length > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    sync();
    QueryFilter filter{mask, triggers, nullptr, bodies == QueryBodies::StaticOnly};
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + along * length));
    ClosestSweepHit sweep(filter);
    impl_->dynamics.convexSweepTest(&sphere, from, to, sweep);
    // On a miss hit is left as the caller passed it.
    if (sweep.collider == nullptr) {
        return false;
    }
    hit.collider = sweep.collider;
    hit.point = fromBt(sweep.point);
    hit.normal = fromBt(sweep.normal);
    // This is how far the sphere's centre travelled, not how far away hit.point is. A sphere of
    // radius 0.5 sent straight down at a floor 5 m below stops after about 4.5 m.
    hit.distance = sweep.m_closestHitFraction * length;
    return true;
}

} // namespace hb
