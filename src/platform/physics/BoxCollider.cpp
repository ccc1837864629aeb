#include "platform/physics/BoxCollider.hpp"

#include "platform/physics/BulletConvert.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace hb {

HB_DEFINE_BEHAVIOUR(BoxCollider) {
    type.field("center", &BoxCollider::center).unit("m");
    type.field("size", &BoxCollider::size).unit("m");
}

Collider::ShapeKey BoxCollider::shapeKey() const {
    return {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(Vec3 scale, bool /*onBody*/) {
    Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f));
    return std::make_unique<btBoxShape>(bullet::toBt(half));
}

} // namespace hb
