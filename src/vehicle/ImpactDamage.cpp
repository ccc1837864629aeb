#include "vehicle/ImpactDamage.hpp"

#include "gamecore/Registry.hpp"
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
    impact(collision.relativeVelocity);
}

} // namespace hb
