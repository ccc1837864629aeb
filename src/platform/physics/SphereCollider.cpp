#include "platform/physics/SphereCollider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace hb {

HB_DEFINE_BEHAVIOUR(SphereCollider) {
    type.field("center", &SphereCollider::center).unit("m");
    type.field("radius", &SphereCollider::radius).range(0, 1e4).unit("m");
}

Collider::ShapeKey SphereCollider::shapeKey() const {
    return {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(Vec3 scale, bool /*onBody*/) {
    float largest = std::max(scale.x, std::max(scale.y, scale.z));
    return std::make_unique<btSphereShape>(std::max(1e-3f, std::abs(radius) * largest));
}

} // namespace hb
