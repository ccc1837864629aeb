#include "platform/physics/PhysicsWorld.hpp"

#include "platform/core/World.hpp"
#include "platform/physics/BulletConvert.hpp"
#include "platform/physics/ClosestRayHit.hpp"
#include "platform/physics/ClosestSweepHit.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/LocalPose.hpp"
#include "platform/physics/ObjectTag.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "platform/physics/WheelContact.hpp"

#include <algorithm>
#include <chrono>

namespace hb {

using bullet::fromBt;
using bullet::toBt;

namespace {

PhysicsWorld* currentPhysics = nullptr;

// Casts longer than this are cut to it; the world is a few kilometres across.
constexpr float longestCast = 1.0e5f;

template <class T>
void eraseOne(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

int depthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world, CollisionLayers layers)
    : world_(world)
    , layers_(std::move(layers))
    , impl_(std::make_unique<Impl>())
    , previous_(currentPhysics) {
    currentPhysics = this;
    btDiscreteDynamicsWorld& dynamics = impl_->dynamics;
    dynamics.setGravity(toBt(gravity_));
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    // Joints pull back most of their drift each step: a hitch stays together in a hard swing.
    dynamics.getSolverInfo().m_erp = 0.6f;
    world.addSystem(*this);
    // Components that woke before the simulation existed join it now.
    for (Rigidbody* b : world.findObjectsOfType<Rigidbody>()) {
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
        b->shapeDirty_ = true;
    }
    for (Collider* c : impl_->colliders) {
        c->syncedLayer_ = -1;
    }
    structureChanged();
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
    structureChanged();
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    Impl& m = *impl_;
    btRigidBody* simulated = body.body_.get();
    for (Joint* j : m.joints) {
        if (j->body_ == &body || j->connected_ == &body) {
            j->destroyConstraint();
        }
    }
    for (WheelCollider* w : m.wheels) {
        if (w->body_ == &body) {
            w->releaseContact();
            w->body_ = nullptr;
        } else if (w->contact_ && &w->contact_->getRigidBodyB() == simulated) {
            w->releaseContact();
        }
    }
    for (Collider* c : m.colliders) {
        if (c->body_ == &body) {
            if (c->object_) {
                m.dynamics.removeCollisionObject(c->object_.get());
                c->object_.reset();
            }
            c->body_ = nullptr;
        }
    }
    body.destroyBody();
    eraseOne(m.bodies, &body);
    eraseOne(m.writeOrder, &body);
    structureChanged();
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.world_ == this) {
        return;
    }
    collider.world_ = this;
    collider.id_ = impl_->nextColliderId++;
    collider.builtVersion_ = 0;
    impl_->colliders.push_back(&collider);
    structureChanged();
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    Impl& m = *impl_;
    m.pairs.forget(collider.id_);
    if (collider.object_) {
        m.dynamics.removeCollisionObject(collider.object_.get());
        collider.object_.reset();
    }
    Rigidbody* body = collider.body_;
    collider.body_ = nullptr;
    eraseOne(m.colliders, &collider);
    if (body != nullptr && !collider.builtAsTrigger_) {
        // The body's shape holds this collider's part: rebuild it before the part goes.
        eraseOne(body->colliders_, &collider);
        body->rebuildShape();
    }
    collider.shape_.reset();
    collider.world_ = nullptr;
    structureChanged();
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
    if (wheel.world_ == this) {
        return;
    }
    wheel.world_ = this;
    impl_->wheels.push_back(&wheel);
    structureChanged();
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
    eraseOne(impl_->wheels, &wheel);
    wheel.world_ = nullptr;
    wheel.grounded_ = false;
    structureChanged();
}

void PhysicsWorld::addJoint(Joint& joint) {
    if (joint.world_ == this) {
        return;
    }
    joint.world_ = this;
    impl_->joints.push_back(&joint);
    structureChanged();
}

void PhysicsWorld::removeJoint(Joint& joint) {
    if (joint.world_ != this) {
        return;
    }
    joint.destroyConstraint();
    eraseOne(impl_->joints, &joint);
    joint.world_ = nullptr;
}

// ---- keeping the simulation in step with the scene ------------------------------------------

// The nearest simulated body on the object or above it.
Rigidbody* PhysicsWorld::nearestBody(const Transform& from) const {
    for (const Transform* t = &from; t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        if (body != nullptr && body->world_ == this) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::prepare() {
    Impl& m = *impl_;
    btDiscreteDynamicsWorld& dynamics = m.dynamics;

    // Which body each collider and wheel belongs to. Scripts may re-parent objects at any time; a
    // moved object has a new parent or depth, and bodies coming or going mark the structure.
    auto moved = [this](const Transform& t, const Transform*& parent, int& depth) {
        const Transform* nowParent = t.parent();
        int nowDepth = depthOf(t);
        bool changed = structureDirty_ || nowParent != parent || nowDepth != depth;
        parent = nowParent;
        depth = nowDepth;
        return changed;
    };
    for (Collider* c : m.colliders) {
        if (!moved(c->transform(), c->resolvedParent_, c->resolvedDepth_) &&
            c->isTrigger == c->builtAsTrigger_) {
            continue;
        }
        Rigidbody* want = c->staticOnly() ? nullptr : nearestBody(c->transform());
        if (want == c->body_ && c->isTrigger == c->builtAsTrigger_) {
            continue;
        }
        if (c->body_ != nullptr && !c->builtAsTrigger_) {
            c->body_->shapeDirty_ = true;
        }
        if (c->object_) {
            dynamics.removeCollisionObject(c->object_.get());
            c->object_.reset();
        }
        c->body_ = want;
        c->builtAsTrigger_ = c->isTrigger;
        c->builtVersion_ = 0; // a part of a body may be built differently
        if (want != nullptr && !c->isTrigger) {
            want->shapeDirty_ = true;
        }
    }
    for (WheelCollider* w : m.wheels) {
        if (!moved(w->transform(), w->resolvedParent_, w->resolvedDepth_)) {
            continue;
        }
        Rigidbody* want = nearestBody(w->transform());
        if (want == w->body_) {
            continue;
        }
        if (w->body_ != nullptr) {
            eraseOne(w->body_->wheels_, w);
        }
        w->releaseContact();
        w->body_ = want;
        if (want != nullptr) {
            want->wheels_.push_back(w);
        }
    }
    bool reorder = structureDirty_;
    for (Rigidbody* b : m.bodies) {
        int depth = depthOf(b->transform());
        reorder = reorder || depth != b->depth_;
        b->depth_ = depth;
    }
    if (reorder) {
        m.writeOrder = m.bodies;
        std::stable_sort(m.writeOrder.begin(), m.writeOrder.end(),
                         [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    }
    // Parts of bodies that changed shape, layer or place on their body.
    for (Collider* c : m.colliders) {
        if (c->body_ == nullptr || c->builtAsTrigger_) {
            continue;
        }
        bool changed = c->shapeOutdated(c->transform().lossyScale()) ||
                       c->gameObject().layer() != c->syncedLayer_ ||
                       poseRelativeTo(c->transform(), c->body_->transform()) != c->poseInBody_;
        if (changed) {
            c->body_->shapeDirty_ = true;
        }
    }
    for (Rigidbody* b : m.bodies) {
        if (b->transform().lossyScale() != b->syncedScale_) {
            b->shapeDirty_ = true;
        }
        if (b->shapeDirty_) {
            // Let go of the old parts before any is rebuilt.
            if (b->body_->isInWorld()) {
                dynamics.removeRigidBody(b->body_.get());
            }
            while (b->shape_->getNumChildShapes() > 0) {
                b->shape_->removeChildShapeByIndex(b->shape_->getNumChildShapes() - 1);
            }
            b->colliders_.clear();
        }
    }
    // Shapes, and the colliders' own objects (static colliders and triggers).
    for (Collider* c : m.colliders) {
        Vec3 scale = c->transform().lossyScale();
        bool ownObject = c->body_ == nullptr || c->builtAsTrigger_;
        int layer = c->gameObject().layer();
        if (c->shapeOutdated(scale)) {
            if (c->object_) {
                dynamics.removeCollisionObject(c->object_.get());
                c->object_.reset();
            }
            c->buildShapeNow(scale);
        }
        if (!ownObject) {
            if (c->shape_ && c->body_->shapeDirty_) {
                c->body_->colliders_.push_back(c);
            }
            continue;
        }
        if (c->object_ && layer != c->syncedLayer_) {
            dynamics.removeCollisionObject(c->object_.get());
            c->object_.reset();
        }
        const Transform& t = c->transform();
        Vec3 position = t.transformPoint(c->shapeOrigin());
        Quat rotation = t.rotation();
        if (!c->object_ && c->shape_) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(c->shape_.get());
            bullet::tagCollider(*object, *c);
            int flags = c->body_ != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                            : btCollisionObject::CF_STATIC_OBJECT;
            if (c->builtAsTrigger_) {
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            }
            object->setCollisionFlags(flags);
            object->setFriction(c->friction);
            object->setRestitution(c->bounciness);
            object->setWorldTransform(bullet::toBt(rotation, position));
            object->forceActivationState(c->body_ != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            dynamics.addCollisionObject(object.get(), static_cast<int>(LayerMask{1} << layer),
                                        static_cast<int>(layers_.collisionMask(layer)));
            c->object_ = std::move(object);
            c->syncedLayer_ = layer;
            c->syncedPosition_ = position;
            c->syncedRotation_ = rotation;
        } else if (c->object_) {
            c->object_->setFriction(c->friction);
            c->object_->setRestitution(c->bounciness);
        }
        if (c->object_ && (position != c->syncedPosition_ || rotation != c->syncedRotation_)) {
            c->object_->setWorldTransform(bullet::toBt(rotation, position));
            if (c->body_ == nullptr) {
                dynamics.updateSingleAabb(c->object_.get());
            }
            c->syncedPosition_ = position;
            c->syncedRotation_ = rotation;
        }
    }
    for (Rigidbody* b : m.bodies) {
        if (b->shapeDirty_) {
            b->rebuildShape();
        } else {
            b->applySettings();
            if (b->transformMoved() && !b->isKinematic) {
                b->teleportToTransform();
            }
        }
    }
    // Joints last: they take the bodies' frames as they now are.
    if (structureDirty_) {
        for (Joint* j : m.joints) {
            if (!j->constraint_ && !j->broken_) {
                j->tryCreate(*this);
            }
        }
        structureDirty_ = false;
    }
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float step) {
    Impl& m = *impl_;
    prepare();
    for (Rigidbody* b : m.bodies) {
        if (b->isKinematic) {
            b->followTransform();
        }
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
    for (WheelCollider* w : m.wheels) {
        w->castToGround();
    }
    const Clock::time_point castsEnded = Clock::now();
    for (WheelCollider* w : m.wheels) {
        w->beforeStep(step);
    }
    const Clock::time_point stepBegan = Clock::now();
    m.dynamics.stepSimulation(step, 0);
    lastSimulationSeconds_ = std::chrono::duration<double>(castsEnded - castsBegan).count() +
                             std::chrono::duration<double>(Clock::now() - stepBegan).count();
    ++stepCount_;

    for (Rigidbody* b : m.writeOrder) {
        if (!b->isKinematic) {
            b->writeTransform();
        }
    }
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

template <class Call>
void PhysicsWorld::deliver(const Handle<Collider>& self, const Handle<Collider>& other, Call call) {
    Collider* s = self.get();
    if (!simulated(s) || !simulated(other.get())) {
        return;
    }
    Handle<GameObject> targets[2] = {Handle<GameObject>(&s->gameObject()), nullptr};
    if (Rigidbody* body = s->attachedRigidbody();
        body != nullptr && &body->gameObject() != &s->gameObject()) {
        targets[1] = Handle<GameObject>(&body->gameObject());
    }
    for (const Handle<GameObject>& target : targets) {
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
    for (const Event& e : m.events) {
        switch (e.kind) {
        case Event::TriggerEnter:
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
        if (Joint* j = broken.joint.get()) {
            world_.destroy(*j);
        }
    }
}

// ---- casts -----------------------------------------------------------------------------------

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    Vec3 along = math::normalizeSafe(direction);
    float length = std::min(maxDistance, longestCast);
    if (along == Vec3(0.0f) || !(length > 0.0f)) {
        return false;
    }
    prepare();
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
    hit.distance = ray.m_closestHitFraction * length;
    return true;
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggers triggers) {
    Vec3 along = math::normalizeSafe(direction);
    float length = std::min(maxDistance, longestCast);
    if (along == Vec3(0.0f) || !(length > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    prepare();
    QueryFilter filter{mask, triggers, nullptr};
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + along * length));
    ClosestSweepHit sweep(filter);
    impl_->dynamics.convexSweepTest(&sphere, from, to, sweep);
    if (sweep.collider == nullptr) {
        return false;
    }
    hit.collider = sweep.collider;
    hit.point = fromBt(sweep.point);
    hit.normal = fromBt(sweep.normal);
    hit.distance = sweep.m_closestHitFraction * length;
    return true;
}

} // namespace hb
