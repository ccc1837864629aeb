/*
 * Supplies the contact log and box builders that the physics tests share. The log turns trigger
 * and collision callbacks into strings in order of arrival, so a test can compare a whole history
 * at once.
 */
#include "PhysicsScene.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"

namespace hb::test {

HB_DEFINE_BEHAVIOUR(ContactLog) {}

void ContactLog::onTriggerEnter(Collider& other) {
    entries.push_back("enter:" + other.gameObject().name());
    // The entry is written first and nothing follows the callback, because onEnter may destroy the
    // object that owns this log.
    if (onEnter) {
        onEnter(*this, other);
    }
}

void ContactLog::onTriggerExit(Collider& other) {
    entries.push_back("exit:" + other.gameObject().name());
}

void ContactLog::onCollisionEnter(const Collision& collision) {
    entries.push_back("collision:" + collision.gameObject()->name());
    collisions.push_back(collision);
}

GameObject& PhysicsScene::box(const std::string& name, Vec3 position, Vec3 size, float mass, bool trigger) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    // Without a Rigidbody the collider is static, so a mass of zero means scenery.
    if (mass > 0.0f) {
        o.addComponent<Rigidbody>().mass = mass;
    }
    return o;
}

GameObject& PhysicsScene::floor() {
    return box("Floor", {0, -0.5f, 0}, {400, 1, 400});
}

} // namespace hb::test
