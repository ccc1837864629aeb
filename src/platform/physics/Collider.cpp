#include "platform/physics/Collider.hpp"

#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletCollisionCommon.h>

namespace hb {

HB_DEFINE_BEHAVIOUR(Collider) {
    type.field("isTrigger", &Collider::isTrigger);
    type.field("friction", &Collider::friction).range(0, 10);
    type.field("bounciness", &Collider::bounciness).range(0, 1);
}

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

bool Collider::shapeOutdated(Vec3 scale) const {
    return !shape_ || builtVersion_ != shapeVersion_ || builtScale_ != scale || builtKey_ != shapeKey();
}

void Collider::buildShapeNow(Vec3 scale) {
    shape_.reset();
    shape_ = buildShape(glm::abs(scale), body_ != nullptr && !isTrigger);
    builtVersion_ = shapeVersion_;
    builtScale_ = scale;
    builtKey_ = shapeKey();
}

} // namespace hb
