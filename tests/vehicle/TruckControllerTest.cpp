/*
 * The truck controller is tested on a small truck built in code, one behaviour at a time. Move
 * stores the driver's inputs, Engine turns them into wheel torque, brake and steering angles, and
 * update derives speed and direction from the body. The tests therefore run one frame for
 * start-up, overwrite the state they need, and call a single step directly, because another frame
 * could replace what they set. Gear shifts and start-up effects are the exception: they need real
 * frames of 0.02 s.
 */
#include "TruckFixture.hpp"
#include "controls/InputManager.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Projector.hpp"

#include <algorithm>

namespace hb::test {
namespace {

class TruckControllerTest : public TruckFixture {};

int errorsLogged() {
    const auto& history = Log::history();
    return static_cast<int>(std::count_if(history.begin(), history.end(),
                                          [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

float motorTorque(const TruckController& truck, std::size_t wheel) {
    return truck.Wheel_Colliders[wheel]->motorTorque;
}

TEST_F(TruckControllerTest, PullingAwayUsesNoGearRatioAndRollingForwardDoes) {
    TruckController& truck = makeTruck();
    // Start-up comes first; the ground and gear set below are then read as they stand.
    frames(1);
    truck.currentGroundLayer = "Asphalt";
    truck.gearbox.state.currentGear = 1;
    truck.Move(0, 1, 0);
    struct Case {
        bool reversing;
        int gear;
        float expected;
    };
    // On asphalt the base is 1300. Reversing leaves it unchanged, while rolling forward multiplies
    // it by the gear's ratio: 1.5 in gear 1 gives 1950, and 0.8 in gear 5 gives 1040.
    for (const Case c : {Case{true, 1, 1300.0f}, Case{false, 1, 1950.0f}, Case{false, 5, 1040.0f}}) {
        truck.reversing = c.reversing;
        truck.gearbox.state.currentGear = c.gear;
        truck.Engine();
        EXPECT_FLOAT_EQ(motorTorque(truck, 0), 0.0f) << "front wheels are not driven";
        EXPECT_FLOAT_EQ(motorTorque(truck, 2), c.expected) << "gear " << c.gear;
        EXPECT_FLOAT_EQ(motorTorque(truck, 3), c.expected);
    }
    truck.currentGroundLayer = "Default";
    truck.reversing = true;
    // Still in gear 5 but reversing, so the plain base of 1000 shows that the asphalt bonus is
    // gone and no ratio has crept in.
    truck.Engine();
    EXPECT_FLOAT_EQ(motorTorque(truck, 2), 1000.0f) << "off the asphalt";
}

TEST_F(TruckControllerTest, BrakingOverridesTheMotorAndBrakesOnlyTheFrontWheels) {
    TruckController& truck = makeTruck();
    frames(1);
    // Throttle and brake together, to show which one wins.
    truck.Move(0, 1, 1);
    truck.Engine();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(motorTorque(truck, i), 0.0f) << "wheel " << i;
        EXPECT_FLOAT_EQ(truck.Wheel_Colliders[i]->brakeTorque, i < 2 ? 0.04f : 0.0f) << "wheel " << i;
    }
    // The brake torque stays on a wheel until it is written again, so releasing the pedal has to
    // set it back to 0.
    truck.Move(0, 1, 0);
    truck.Engine();
    EXPECT_FLOAT_EQ(truck.Wheel_Colliders[0]->brakeTorque, 0.0f) << "released";
    EXPECT_GT(motorTorque(truck, 2), 0.0f);
}

TEST_F(TruckControllerTest, WithoutControlOnlyTheBrakeDecays) {
    TruckController& truck = makeTruck();
    frames(1);
    truck.Move(-0.5f, 0.75f, 1);
    truck.canControl = false;
    // Each call without control halves the brake, 1 to 0.5 to 0.25 to 0.125, and ignores its
    // arguments. Steering and throttle keep their last values.
    for (int i = 0; i < 3; ++i) {
        truck.Move(1, -1, 1);
    }
    EXPECT_FLOAT_EQ(truck.inputs().brake, 0.125f);
    EXPECT_FLOAT_EQ(truck.inputs().steer, -0.5f);
    EXPECT_FLOAT_EQ(truck.inputs().throttle, 0.75f);
}

TEST_F(TruckControllerTest, AtMaxSpeedTheLastThrottleStays) {
    TruckController& truck = makeTruck();
    frames(1);
    truck.Move(0, 0.6f, 0);
    // Exactly the maximum, so the limit already holds when the speed equals it.
    truck.CurrentSpeed = MilesPerHour{truck.MaxSpeed};
    // A throttle of 0 is passed but 0.6 stays, while steering and brake are still taken over.
    truck.Move(0.2f, 0, 0.3f);
    EXPECT_FLOAT_EQ(truck.inputs().throttle, 0.6f);
    EXPECT_FLOAT_EQ(truck.inputs().steer, 0.2f);
    EXPECT_FLOAT_EQ(truck.inputs().brake, 0.3f);
}

TEST_F(TruckControllerTest, SteeringNarrowsWithTheBodysSpeed) {
    TruckController& truck = makeTruck();
    frames(1);
    Rigidbody& body = *truck.getComponent<Rigidbody>();
    truck.Move(1, 0, 0);
    float previous = 0.0f;
    // The speeds must rise from one pass to the next, since each angle is compared with the one
    // before.
    for (const float metresPerSecond : {0.0f, 10.0f, 30.0f, 60.0f}) {
        body.setVelocity({0, 0, metresPerSecond});
        truck.Engine();
        const float angle = truck.Wheel_Colliders[0]->steerAngle;
        // Both sides use the same time step, as no frame runs in between; the angle is scaled by
        // that step.
        EXPECT_FLOAT_EQ(angle, truck.steering.angle(Time::deltaTime(), 1.0f, MetresPerSecond{metresPerSecond},
                                                    truck.MaxSpeed))
            << metresPerSecond << " m/s";
        EXPECT_FLOAT_EQ(truck.Wheel_Colliders[1]->steerAngle, angle);
        EXPECT_FLOAT_EQ(truck.Wheel_Colliders[2]->steerAngle, 0.0f) << "rear wheels do not steer";
        // The first pass has no earlier angle to compare with.
        if (metresPerSecond > 0.0f) {
            EXPECT_LT(angle, previous) << metresPerSecond << " m/s turns the wheels less";
        }
        previous = angle;
    }
}

// Pulling away from a standstill uses no gear ratio, so standing still counts as not rolling forward.
TEST_F(TruckControllerTest, ReversingMeansNotRollingForwardStandingStillIncluded) {
    TruckController& truck = makeTruck();
    frames(1);
    Rigidbody& body = *truck.getComponent<Rigidbody>();
    struct Case {
        Vec3 velocity; // world, the truck facing +z
        bool reversing;
    };
    // Only the part of the velocity along the truck's facing counts. Sliding sideways at 3 m/s is
    // therefore reversing, and even 0.01 m/s forward is not.
    for (const Case c : {Case{{0, 0, 0}, true}, Case{{0, 0, 2}, false}, Case{{0, 0, -2}, true},
                         Case{{3, 0, 0}, true}, Case{{0, 0, 0.01f}, false}}) {
        body.setVelocity(c.velocity);
        truck.update();
        EXPECT_EQ(truck.reversing, c.reversing) << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z;
        // The speed, unlike the direction, uses the full length of the velocity: the sideways
        // slide still reads about 6.7 mph.
        EXPECT_FLOAT_EQ(truck.CurrentSpeed.value,
                        toMilesPerHour(MetresPerSecond{glm::length(c.velocity)}).value);
    }
}

TEST_F(TruckControllerTest, RefreshRightsAndLiftsOnlyASlowTruckThatIsNotRising) {
    struct Case {
        float mph;
        float riseSpeed;
        bool refreshed;
    };
    // Both conditions must hold. 12 mph is too fast even without rising, and at 5 mph a rise of
    // 0.6 is too much while 0.4 at 9.9 mph still passes.
    for (const Case c :
         {Case{12, 0, false}, Case{5, 0, true}, Case{5, 0.6f, false}, Case{9.9f, 0.4f, true}}) {
        TruckController& truck = makeTruck();
        frames(1);
        Transform& t = truck.transform();
        const Vec3 start{3, 2, 1};
        // Pitch 30 and roll 20 are to be removed and the heading of 45 kept, with the truck lifted
        // by one unit.
        t.setPositionAndRotation(start, math::euler(30, 45, 20));
        truck.getComponent<Rigidbody>()->setVelocity({0, c.riseSpeed, 0});
        // Set apart from the body's velocity, so that speed and rise can be varied independently.
        truck.CurrentSpeed = MilesPerHour{c.mph};
        truck.refreshTruck(1000000);
        if (c.refreshed) {
            EXPECT_NEAR(glm::length(t.position() - (start + math::up)), 0.0f, 1e-4f) << c.mph << " mph";
            EXPECT_NEAR(math::angle(t.rotation(), math::euler(0, 45, 0)), 0.0f, 0.01f) << c.mph << " mph";
        } else {
            EXPECT_EQ(t.position(), start) << c.mph << " mph, rising " << c.riseSpeed;
        }
        // Removed at once, so the next case starts with its own truck only.
        destroyImmediate(truck.gameObject());
    }
}

TEST_F(TruckControllerTest, AnUpshiftWaitsTheShiftDelayAndADownshiftOneFrame) {
    TruckController& truck = makeTruck();
    destroyImmediate(*truck.getComponent<Rigidbody>()); // the speed stays as the test sets it
    frames(1);
    TruckSound& sound = *truck.getComponent<TruckSound>();
    truck.isGrounded = true;
    truck.reversing = false;
    truck.CurrentSpeed = MilesPerHour{9.5f}; // past gear 0's band of 7 mph plus the 2 mph margin
    int framesToShift = 0;
    // The volume dip marks the start of a shift. The limit of 20 frames turns a shift that never
    // comes into a failed assertion instead of an endless loop.
    while (sound.engineSource().volume() == 1.0f && framesToShift < 20) {
        frames(1);
        ++framesToShift;
    }
    ASSERT_FLOAT_EQ(sound.engineSource().volume(), 0.3f) << "the upshift dips the engine";
    EXPECT_EQ(truck.gearbox.state.currentGear, 0);
    frames(14); // 0.28 s of the 0.3 s delay
    EXPECT_EQ(truck.gearbox.state.currentGear, 0);
    // 16 frames or 0.32 s after the dip, past the delay: the gear changes and the volume returns.
    frames(2);
    EXPECT_EQ(truck.gearbox.state.currentGear, 1);
    EXPECT_FLOAT_EQ(sound.engineSource().volume(), 1.0f);

    truck.CurrentSpeed = MilesPerHour{4.0f}; // below gear 1's band less the margin
    while (sound.engineSource().volume() == 1.0f) {
        frames(1);
    }
    // A downshift dips the engine less than an upshift, 0.7 against 0.3.
    EXPECT_FLOAT_EQ(sound.engineSource().volume(), 0.7f);
    EXPECT_EQ(truck.gearbox.state.currentGear, 1);
    frames(1);
    EXPECT_EQ(truck.gearbox.state.currentGear, 0) << "one frame later";
    EXPECT_FLOAT_EQ(sound.engineSource().volume(), 1.0f);

    truck.CurrentSpeed = MilesPerHour{20.0f};
    truck.reversing = true;
    // 20 mph lies inside gear 2's band of 14 to 21 mph, so speed alone asks for no shift and only
    // the reset can bring gear 0.
    truck.gearbox.state.currentGear = 2;
    frames(6);
    EXPECT_EQ(truck.gearbox.state.currentGear, 0) << "rolling back on the ground resets the gear";
}

TEST_F(TruckControllerTest, StartUpDarkensTheBrakeLightsAndSetsTheHeadlightForTheLevel) {
    for (const char* scene : {"StartingScene", "night city"}) {
        // The controls are shared and keep the night level's value, so each pass starts from off.
        InputManager::controls().frontLights = false;
        int announced = 0;
        const Subscription heard = GameCore::current().events.subscribe<HeadlightsOnAtStart>(
            HeadlightsOnAtStart::Step::ButtonLook, [&announced](const HeadlightsOnAtStart&) { ++announced; });
        auto level = std::make_shared<Level>("level", Level::GameType::Racing, scene);
        level->itemIndex = -1;
        // Set before the truck is made, because start-up looks at the current level to choose the
        // headlight's state.
        GameManager::instance().setCurrentLevel(level);
        TruckController& truck = makeTruck();
        GameObject& lamp = child(truck.gameObject(), "Lamp");
        Light& brake = lamp.addComponent<Light>();
        GameObject& headlight = child(truck.gameObject(), "Headlight");
        // Starts inactive, so finding it active later proves that start-up switched it on.
        headlight.setActive(false);
        Projector& beam = headlight.addComponent<Projector>();
        MeshRenderer& glass = lamp.addComponent<MeshRenderer>();
        truck.effects.tuning.backLights = {&brake};
        truck.effects.tuning.backLightMaterial = &glass;
        truck.effects.tuning.frontLight = &headlight;
        // The lights have to be assigned by now, as this frame runs the start-up that sets them.
        frames(1);
        EXPECT_EQ(brake.intensity, 0.0f);
        EXPECT_EQ(glass.material.getFloat(Material::kIntensity, 1.0f), 0.0f);
        EXPECT_TRUE(headlight.activeSelf());
        const bool night = std::string(scene) == "night city";
        EXPECT_EQ(InputManager::controls().frontLights, night) << scene;
        // The headlight object is on in both levels; the night shows in the beam's reach, 100
        // against 16.
        EXPECT_FLOAT_EQ(beam.farClipPlane, night ? 100.0f : 16.0f) << scene;
        EXPECT_EQ(announced, night ? 1 : 0) << "the light button shows its press on a night level only";
        destroyImmediate(truck.gameObject());
    }
    // The night pass left the shared switch on, which later tests would inherit.
    InputManager::controls().frontLights = false;
}

TEST_F(TruckControllerTest, SmokeShowsWhenPullingAwayAndDustOffTheRoadAtSpeed) {
    TruckController& truck = makeTruck();
    ParticleSystem& exhaust = child(truck.gameObject(), "Smoke").addComponent<ParticleSystem>();
    ParticleSystem& dust = child(truck.gameObject(), "Dust").addComponent<ParticleSystem>();
    truck.effects.tuning.smoke = &exhaust;
    truck.effects.tuning.roadParticle = &dust;
    frames(1);
    EXPECT_FALSE(exhaust.emissionEnabled()) << "off at start-up";
    EXPECT_FALSE(dust.gameObject().activeSelf()) << "off at start-up";
    struct Case {
        float mph;
        float throttle;
        const char* ground;
        bool smoking;
        bool dusty;
    };
    // Smoke needs forward throttle at low speed, dust needs higher speed away from asphalt. The
    // second case drops only the throttle, the fourth changes only the ground, and the last is
    // slow with reverse throttle, so neither shows.
    const Case cases[] = {
        {5, 1, "Default", true, false},   {5, 0, "Default", false, false},    {25, 1, "Default", false, true},
        {25, 1, "Asphalt", false, false}, {19.9f, -1, "Grass", false, false},
    };
    for (const Case& c : cases) {
        truck.CurrentSpeed = MilesPerHour{c.mph};
        truck.Move(0, c.throttle, 0);
        truck.currentGroundLayer = c.ground;
        // Called directly, so the speed and ground just set are the ones it reads.
        truck.smokeEffect();
        EXPECT_EQ(exhaust.emissionEnabled(), c.smoking) << c.mph << " mph on " << c.ground;
        EXPECT_EQ(dust.gameObject().activeSelf(), c.dusty) << c.mph << " mph on " << c.ground;
    }
}

TEST_F(TruckControllerTest, ATruckWithoutOptionalPartsRuns) {
    TruckController& truck = makeTruck();
    truck.Move(0.3f, 1, 0);
    // Three seconds of driving with no lights, smoke or dust assigned by the test; absent parts
    // must not log errors.
    frames(150);
    EXPECT_EQ(errorsLogged(), 0);
    EXPECT_GE(truck.engine.state.Revs, 0.0f);
    EXPECT_LE(truck.engine.state.Revs, 1.0f);
}

} // namespace
} // namespace hb::test
