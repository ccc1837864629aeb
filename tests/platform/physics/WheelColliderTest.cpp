/*
 * Drives box-bodied vehicles over flat, bumpy and sloped ground and checks suspension, drive,
 * brake and steering against simple mechanics. A test builds a body with vehicle(), sets torques
 * or angles on the recorded wheels, advances time with steps(), then reads back the body's motion
 * and the wheels' own reports. A step is 0.02 s, so 50 steps make a second. The wheel list grows
 * with every vehicle() call, so a test that builds several has to clear it in between.
 */
#include "platform/physics/WheelCollider.hpp"

#include "PhysicsScene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/HeightFieldCollider.hpp"

#include <cmath>

namespace hb::test {
namespace {

// A 10 t box body on four wheels 0.5 m below its centre; with the default suspension it rests with
// the wheel tops 0.15 m + 0.5 m above the ground, the body's centre at 1.15 m.
class Wheels : public PhysicsScene {
protected:
    static constexpr float restHeight = 0.5f + 0.15f + 0.5f;

    GameObject& vehicle(Vec3 position, float mass = 10000.0f) {
        GameObject& body = box("Vehicle", position, {2, 1, 4}, mass);
        // This order fixes the indices the tests use: 0 and 1 are the front left and right wheels,
        // 2 and 3 the rear left and right.
        for (Vec3 offset :
             {Vec3(-1, -0.5f, 1.5f), Vec3(1, -0.5f, 1.5f), Vec3(-1, -0.5f, -1.5f), Vec3(1, -0.5f, -1.5f)}) {
            GameObject& w = GameObject::create("Wheel");
            w.transform().setParent(&body.transform(), false);
            w.transform().setLocalPosition(offset);
            wheels.push_back(&w.addComponent<WheelCollider>());
        }
        return body;
    }
    void setAll(float motor, float brake) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }

    std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, AtRestTheSuspensionSitsAtItsTargetPosition) {
    GameObject& ground = floor();
    GameObject& car = vehicle({0, restHeight + 0.2f, 0});
    steps(250);
    EXPECT_NEAR(car.transform().position().y, restHeight, 0.01f);
    EXPECT_LT(glm::length(car.getComponent<Rigidbody>()->velocity()), 0.01f);
    for (WheelCollider* w : wheels) {
        // With the centre of mass in the middle, the 10 t split evenly into 2500 kg a wheel, which
        // weighs about 24.5 kN.
        EXPECT_NEAR(w->sprungMass(), 2500.0f, 1.0f);
        WheelHit hit;
        ASSERT_TRUE(w->getGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), ground.name());
        EXPECT_NEAR(hit.force, 2500.0f * 9.81f, 300.0f);
        Vec3 p;
        Quat q;
        w->getWorldPose(p, q);
        EXPECT_NEAR(p.y, 0.5f, 0.01f) << "the wheel touches the ground";
    }
}

TEST_F(Wheels, AWeightForwardLoadsTheFrontWheelsAndTheBodyStaysLevel) {
    floor();
    GameObject& car = vehicle({0, restHeight, 0});
    car.getComponent<Rigidbody>()->setCenterOfMass({0, 0, 0.75f}); // halfway to the front axle
    steps(250);
    // The axles are 3 m apart, so the front pair takes (1.5 + 0.75) / 3 = 3/4 of 10 t: 3750 kg a
    // wheel, against 1250 kg behind.
    EXPECT_NEAR(wheels[0]->sprungMass(), 3750.0f, 1.0f);
    EXPECT_NEAR(wheels[1]->sprungMass(), 3750.0f, 1.0f);
    EXPECT_NEAR(wheels[2]->sprungMass(), 1250.0f, 1.0f);
    // A zero dot product means a level nose. If all four springs pushed alike, the heavier front
    // would sink, so the push at rest has to follow the sprung mass.
    EXPECT_NEAR(glm::dot(car.transform().forward(), math::up), 0.0f, 0.005f);
}

TEST_F(Wheels, AWheelInTheAirHangsAtFullTravel) {
    GameObject& car = vehicle({0, 20, 0});
    steps(1);
    WheelHit hit;
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_FALSE(wheels[0]->getGroundHit(hit));
    Vec3 p;
    Quat q;
    wheels[0]->getWorldPose(p, q);
    EXPECT_NEAR(p.y, car.transform().position().y - 0.5f - 0.3f, 0.01f);
}

TEST_F(Wheels, MotorTorqueDrivesTheBodyAndBrakeTorqueStopsIt) {
    floor();
    GameObject& car = vehicle({0, restHeight, 0});
    auto& body = *car.getComponent<Rigidbody>();
    body.setCenterOfMass({0, -0.5f, 0}); // low, as a loaded truck's: braking does not tip it
    steps(50);
    setAll(2000.0f, 0.0f);
    steps(100); // 2 s at 4 × 2000 N·m / 0.5 m on 10 t: 1.6 m/s²
    float speed = body.velocity().z;
    EXPECT_NEAR(speed, 3.2f, 0.3f);
    EXPECT_GT(car.transform().position().z, 2.5f);
    // A wheel rolling without slip turns at speed / radius: 3.2 / 0.5 = 6.4 rad/s, about 61 rpm.
    EXPECT_NEAR(wheels[2]->rpm(), speed / 0.5f * 60.0f / (2.0f * math::pi), 2.0f);
    EXPECT_NEAR(std::abs(body.velocity().x), 0.0f, 0.01f);

    setAll(0.0f, 3000.0f); // 4 × 6 kN on 10 t: stops within 1.5 s, then the body stops rocking
    steps(200);
    EXPECT_LT(glm::length(body.velocity()), 0.02f);
    EXPECT_NEAR(wheels[0]->rpm(), 0.0f, 0.5f);
    float stoppedAt = car.transform().position().z;
    steps(100);
    EXPECT_NEAR(car.transform().position().z, stoppedAt, 0.01f) << "the brake holds";
}

TEST_F(Wheels, MoreTorqueThanTheTyreHoldsSpinsTheWheel) {
    floor();
    GameObject& car = vehicle({0, restHeight, 0});
    steps(50);
    setAll(40000.0f, 0.0f); // 80 kN per wheel against about 25 kN of grip
    steps(25);
    float speed = car.getComponent<Rigidbody>()->velocity().z;
    float surface = wheels[0]->rpm() * 2.0f * math::pi / 60.0f * 0.5f;
    EXPECT_GT(surface, speed * 1.5f);
    // The bound is 3.45 m/s after half a second. If the full 4 × 80 kN reached the 10 t body, it
    // would gain 32 m/s² and be doing 16 m/s by now.
    EXPECT_LT(speed, 0.5f * 9.81f * 0.5f + 1.0f) << "the push is held to the tyre's grip";
}

TEST_F(Wheels, WheelForcesPushADynamicGroundBodyBack) {
    GameObject& ground = floor();
    // Without friction under it or on it, the deck slides freely and its motion shows the wheels'
    // reaction. The tyres must still grip it, since the vehicle is expected to move off.
    ground.getComponent<Collider>()->friction = 0.0f;
    GameObject& deck = box("Deck", {0, 0.5f, 0}, {10, 1, 30}, 20000.0f);
    deck.getComponent<Collider>()->friction = 0.0f;
    GameObject& car = vehicle({0, 1.0f + restHeight, 0});
    steps(60);
    setAll(2000.0f, 0.0f);
    steps(50);
    EXPECT_GT(car.getComponent<Rigidbody>()->velocity().z, 0.5f);
    // The push is equal and opposite: 16 kN for 1 s gives the 10 t vehicle 1.6 m/s and the 20 t
    // deck about 0.8 m/s backwards.
    EXPECT_LT(deck.getComponent<Rigidbody>()->velocity().z, -0.3f);
}

TEST_F(Wheels, SteeringTurnsTheWheelAboutItsUpAxis) {
    vehicle({0, 20, 0});
    wheels[0]->steerAngle = 30.0f;
    steps(1);
    Vec3 p;
    Quat q;
    wheels[0]->getWorldPose(p, q);
    Vec3 heading = q * math::forward;
    EXPECT_NEAR(heading.x, 0.5f, 1e-3f) << "a positive angle turns right";
    EXPECT_NEAR(heading.z, 0.866f, 1e-3f);
}

} // namespace
} // namespace hb::test

namespace hb::test {
namespace {

// Trucks of 5 to 20 t on stiff springs, driven hard and steered, over a bumpy height field.
TEST_F(Wheels, HeavyTrucksStayCalmAtTheFixedStep) {
    for (float mass : {5000.0f, 12000.0f, 20000.0f}) {
        // The previous round's wheels were destroyed with their vehicle, so their pointers must go
        // before setAll() walks the list.
        wheels.clear();
        GameObject& ground = GameObject::create("Bumps");
        std::vector<float> heights;
        for (int row = 0; row < 101; ++row) {
            for (int column = 0; column < 101; ++column) {
                heights.push_back(0.3f * std::sin(0.7f * static_cast<float>(column)) *
                                  std::sin(0.5f * static_cast<float>(row)));
            }
        }
        // 100 cells of 4 m span 400 m, so this corner centres the field on the origin. Bumps rise
        // to 0.3 m at most; starting at 2 m leaves more than the 1.15 m rest height.
        ground.transform().setPosition({-200, 0, -200});
        ground.addComponent<HeightFieldCollider>().setHeights(101, 101, 4.0f, heights);
        GameObject& car = vehicle({0, 2.0f, 0}, mass);
        auto& body = *car.getComponent<Rigidbody>();
        body.setCenterOfMass({0, -0.5f, 0});
        for (WheelCollider* w : wheels) {
            // Spring, damper and the motor torque below scale with mass, so the three trucks
            // should behave alike: 4 × 0.15 / 0.5 is a drive of 1.2 m/s² at any mass.
            w->spring = mass * 12.0f;
            w->damper = mass * 1.2f;
        }
        steps(50);
        float fastest = 0.0f;
        float fastestTurn = 0.0f;
        for (int i = 0; i < 500; ++i) {
            setAll(mass * 0.15f, 0.0f);
            float steer = i < 250 ? 25.0f : -10.0f;
            wheels[0]->steerAngle = steer;
            wheels[1]->steerAngle = steer;
            steps(1);
            fastest = std::max(fastest, glm::length(body.velocity()));
            fastestTurn = std::max(fastestTurn, glm::length(body.angularVelocity()));
            WheelHit hit;
            // A wheel may leave the ground over a crest, so its force is checked only on contact.
            // At rest it carries a quarter of the weight; the limit is three times the whole.
            if (wheels[0]->getGroundHit(hit)) {
                ASSERT_LT(hit.force, mass * 9.81f * 3.0f) << mass << " kg, step " << i;
            }
        }
        std::string what = std::to_string(static_cast<int>(mass)) + " kg";
        // std::max keeps its first argument when the second is NaN, so a speed gone NaN would not
        // show in the maxima. The position is tested for it instead.
        EXPECT_TRUE(std::isfinite(car.transform().position().x)) << what;
        EXPECT_LT(fastest, 30.0f) << what;
        EXPECT_GT(fastest, 5.0f) << what << " drives";
        EXPECT_LT(fastestTurn, 2.0f) << what;
        EXPECT_GT(car.transform().up().y, 0.9f) << what << " stays on its wheels";
        destroyImmediate(car);
        destroyImmediate(ground);
    }
}

} // namespace
} // namespace hb::test

namespace hb::test {
namespace {

// A slope of 6° rising along +Z: steeper than a road, gentler than a tyre at rest holds.
class Slope : public Wheels {
protected:
    void SetUp() override {
        GameObject& hill = GameObject::create("Hill");
        hill.transform().setPosition({-50, 0, -50});
        std::vector<float> heights;
        for (int row = 0; row < 51; ++row) {
            for (int column = 0; column < 51; ++column) {
                heights.push_back(std::tan(6.0f * math::deg2Rad) * 2.0f * static_cast<float>(row));
            }
        }
        hill.addComponent<HeightFieldCollider>().setHeights(51, 51, 2.0f, heights);
    }
    // The same plane as in SetUp, as a function of world z: the hill starts at z = -50, so
    // groundAt(0) is about 5.26 m.
    float groundAt(float z) const { return std::tan(6.0f * math::deg2Rad) * (z + 50.0f); }
};

TEST_F(Slope, AParkedTruckHoldsOnASlopeAndDrivesUpItUnderPower) {
    GameObject& car = vehicle({0, groundAt(0) + restHeight + 0.1f, 0});
    car.transform().setRotation(math::euler(-6, 0, 0));
    car.getComponent<Rigidbody>()->setCenterOfMass({0, -0.5f, 0});
    steps(150);
    float parkedAt = car.transform().position().z;
    steps(100);
    EXPECT_NEAR(car.transform().position().z, parkedAt, 0.01f) << "it stays where it stopped";
    setAll(6000.0f, 0.0f); // 48 kN against 10 kN of slope
    steps(100);
    EXPECT_GT(car.transform().position().z, parkedAt + 2.0f) << "it climbs";
}

} // namespace
} // namespace hb::test
