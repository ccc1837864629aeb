#include "vehicle/ImpactDamage.hpp"

#include "gamecore/Registry.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "player/GameSettings.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ImpactDamage) {}

Vec3 ImpactDamage::scaledImpact(Vec3 impactVelocity) const {
    if (glm::length(impactVelocity) < minimumImpactVelocity) {
        return Vec3{0.0f};
    }
    return impactVelocity * damageMultiplier * impactScale;
}

void ImpactDamage::impact(Vec3 impactVelocity) {
    const Vec3 scaled = scaledImpact(impactVelocity);
    if (glm::dot(scaled, scaled) > GameSettings::fullyDamageMinForce) {
        Registry::setInt(wreckFlag, 1);
    }
}

void ImpactDamage::onCollisionEnter(const Collision& collision) {
    if (const Collider* other = collision.collider.get();
        other != nullptr && other->gameObject().compareTag(harmlessTag)) {
        return;
    }
    // Only the speed at which the two close counts: sliding along the ground on the truck's side or
    // scraping along a wall is no blow.
    Vec3 normal{0.0f};
    for (const ContactPoint& contact : collision.contacts()) {
        normal += contact.normal;
    }
    if (glm::dot(normal, normal) < 1e-6f) {
        impact(collision.relativeVelocity);
        return;
    }
    normal = glm::normalize(normal);
    impact(normal * glm::dot(collision.relativeVelocity, normal));
}

} // namespace hb
