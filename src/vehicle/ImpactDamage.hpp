#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {

// The truck's impact damage: every collision forms a scaled impact vector from the impact's
// velocity (the speed at which the two close, along the contact's normal), and one heavy enough raises
// the wreck flag "FullyDamaged", which the level turns into a lost level. The world's border walls
// (tagged `harmlessTag`) stop the truck without wrecking it.
class ImpactDamage : public Behaviour {
    HB_BEHAVIOUR(ImpactDamage, Behaviour)

public:
    static constexpr const char* wreckFlag = "FullyDamaged";
    static constexpr float impactScale = 0.02f;
    static constexpr const char* harmlessTag = "WorldEdge";

    HB_FIELD(float, damageMultiplier, 10.0f, Range{0, 1000}); // how hard impacts hit this truck
    HB_FIELD(float, minimumImpactVelocity, 2.0f, Range{0, 100}, Unit{"m/s"}); // slower impacts do no damage

    // The impact's velocity in world space times the multiplier and the scale; zero below the minimum.
    Vec3 scaledImpact(Vec3 impactVelocity) const;
    // Raises the wreck flag when the scaled impact is heavier than the game's wreck threshold.
    void impact(Vec3 impactVelocity);

    void onCollisionEnter(const Collision& collision) override;
};

} // namespace hb
