/*
 * An impact velocity is scaled down to a force, and a force above the threshold sets the wreck
 * flag in the Registry. The tests call the component directly, so no collision has to be
 * simulated.
 */
#include "vehicle/ImpactDamage.hpp"

#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "platform/core/Runtime.hpp"
#include "player/GameSettings.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

class ImpactDamageTest : public ::testing::Test {
protected:
    GameCore core;
    World world;
    // Members are built in declaration order, so the core and the world exist before the truck is
    // created.
    ImpactDamage& damage = GameObject::create("truck").addComponent<ImpactDamage>();
};

TEST_F(ImpactDamageTest, ScaledImpactIsZeroBelowTheMinimumVelocity) {
    damage.damageMultiplier = 10.0f;
    damage.minimumImpactVelocity = 2.0f;
    EXPECT_EQ(damage.scaledImpact({0, 0, 1.9f}), Vec3(0.0f));
    EXPECT_FLOAT_EQ(damage.scaledImpact({0, 0, 5.0f}).z, 1.0f) << "5 * 10 * 0.02";
}

TEST_F(ImpactDamageTest, OnlyAnImpactAboveTheThresholdWrecksTheTruck) {
    damage.damageMultiplier = 10.0f;
    // The table below is worked out for a threshold of 5, so a changed setting stops the test
    // here.
    ASSERT_FLOAT_EQ(GameSettings::fullyDamageMinForce, 5.0f);
    struct Case {
        Vec3 velocity;
        int flag;
    };
    // Squared length of 0.2 v: above 5 once |v| passes about 11.18 m/s.
    const Case cases[] = {{{0, 0, 11.0f}, 0}, {{8.0f, 0, -8.0f}, 1}, {{0, -3.0f, 0}, 0}, {{0, 0, -20.0f}, 1}};
    for (const Case& c : cases) {
        // The flag outlives a case, so without this reset a wreck would carry over into the next
        // one.
        Registry::setInt(ImpactDamage::wreckFlag, 0);
        damage.impact(c.velocity);
        EXPECT_EQ(Registry::getInt(ImpactDamage::wreckFlag), c.flag)
            << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z;
    }
}

} // namespace
} // namespace hb
