/*
 * Ties a collider's enabling, moves and edits to the physics world: the hooks here join, leave or
 * queue, and the world builds the shape at a later sync.
 */
#include "platform/physics/Collider.hpp"

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/internal/SimulationFactory.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Collider) {}

Collider::Collider() = default;

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_;
}

void Collider::onEnable() {
    if (PhysicsWorld::exists()) {
        PhysicsWorld::current().addCollider(*this);
    }
}

void Collider::onDisable() {
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
}

void Collider::markShapeChanged() {
    ++shapeVersion_;
    if (world_ != nullptr) {
        world_->queue(*this);
    }
}

void Collider::transformChanged() {
    // No null test is needed: the world registers this listener after setting world_ and removes
    // it before clearing world_.
    world_->queue(*this);
}

void Collider::layerChanged() {
    world_->queue(*this);
}

bool Collider::shapeOutdated(Vec3 scale) const {
    return !shape_ || builtVersion_ != shapeVersion_ || builtScale_ != scale;
}

void Collider::buildShapeNow(Vec3 scale) {
    // The old shape is freed before the new one exists, so the simulation must have let go of it
    // by now; syncCollider() sees to that.
    shape_.reset();
    shape_ = bullet::makeShape(shape(glm::abs(scale), solidPart()));
    builtVersion_ = shapeVersion_;
    builtScale_ = scale;
}

} // namespace hb
