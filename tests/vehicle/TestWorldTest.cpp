/*
 * The real test world is loaded and stepped through physics frames of 0.025 s, and the truck is
 * judged by where it ends up and what it reports. The fixture spawns one truck with its trailer;
 * each test lets it settle where needed, then drives it, throws it at the wall, breaks its hitch
 * or drops it into the pond. The last test repeats the settling and driving for each truck
 * resource in the assets folder, in a new world each time.
 */
#include "TestWorldRun.hpp"
#include "gamecore/Registry.hpp"
#include "platform/physics/Joint.hpp"
#include "vehicle/ImpactDamage.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::test {
namespace {

// Goes through the whole log history, so errors from loading and spawning count as well as those
// from later frames.
int errorsLogged() {
    const auto& history = Log::history();
    return static_cast<int>(std::count_if(history.begin(), history.end(),
                                          [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

class TestWorldTest : public testing::Test {
protected:
    TestWorldTest() {
        Log::setEcho(false);
        // The result may be null, and a constructor cannot stop a test, so the tests assert the
        // pointer before using it.
        truck = world.spawnTruck();
    }
    ~TestWorldTest() override { Log::setEcho(true); }

    // Every body of the truck, its trailer and its cargo moves at this velocity.
    void launch(Vec3 velocity) {
        // The bodies are joined, so setting the truck's alone would leave trailer and cargo to
        // drag on it or be jerked along.
        for (Rigidbody* body : truck->getComponentsInChildren<Rigidbody>()) {
            body->setVelocity(velocity);
        }
    }

    // Needs a spawned truck that still has a trailer among its children.
    TrailerController& trailer() { return *truck->getComponentInChildren<TrailerController>(); }

    TestWorldRun world;
    TruckController* truck = nullptr;
};

TEST_F(TestWorldTest, TheTestTruckSettlesOnItsWheelsWithItsCargo) {
    ASSERT_NE(truck, nullptr);
    world.frames(120); // 3 s
    EXPECT_EQ(errorsLogged(), 0);
    EXPECT_TRUE(truck->isGrounded);
    EXPECT_EQ(truck->currentGroundLayer, "Asphalt");
    EXPECT_EQ(truck->getItemsCurrentCount(), 8);
    EXPECT_EQ(trailer().getItemsCurrentCount(), 12);
    EXPECT_LT(truck->CurrentSpeed.value, 1.0f) << "standing";
    EXPECT_FALSE(TrailerController::trailerBroken());
}

TEST_F(TestWorldTest, ThrottleDrivesTheTruckForwardThroughTheGears) {
    ASSERT_NE(truck, nullptr);
    // Two seconds to drop from the spawn height and come to rest before the throttle opens.
    world.frames(80);
    for (int i = 0; i < 240; ++i) { // 6 s of full throttle
        truck->Move(0, 1, 0);
        world.frames(1);
    }
    EXPECT_GT(truck->CurrentSpeed.value, 10.0f);
    EXPECT_FALSE(truck->reversing);
    EXPECT_GE(truck->gearbox.state.currentGear, 1);
    EXPECT_GT(truck->engine.state.Revs, 0.0f);
    EXPECT_GT(truck->transform().position().z, -35.0f);
}

TEST_F(TestWorldTest, AHeavyImpactIntoTheWallWrecksTheTruckAndASoftOneDoesNot) {
    ASSERT_NE(truck, nullptr);
    struct Case {
        float speed; // m/s
        int wrecked;
    };
    // Both cases share one truck, so each ends by putting it back at rest for the next.
    for (const Case c : {Case{5.0f, 0}, Case{20.0f, 1}}) {
        Registry::setInt(ImpactDamage::wreckFlag, 0);
        world.frames(60);
        Transform& t = truck->transform();
        // The current height is kept so that the wheels stay at ground level, and the zero
        // rotation points the truck along +z at the wall.
        t.setPositionAndRotation({0, t.position().y, 40.0f}, math::euler(0, 0, 0));
        launch({0, 0, c.speed});
        // Even at 5 m/s, 5 s would cover 25 m without losses, about twice the gap.
        world.frames(200); // 5 s: the wall is 12 m ahead of the bumper
        // 3.5 is the distance from the truck's origin to its bumper. Without this check the soft
        // case could pass simply by never touching the wall.
        EXPECT_GT(t.position().z + 3.5f, 54.0f) << c.speed << " m/s: the truck reached the wall";
        EXPECT_EQ(Registry::getInt(ImpactDamage::wreckFlag), c.wrecked) << c.speed << " m/s";
        // Set 1 unit up and clear of the wall; the settling frames of the next pass let it land
        // again.
        t.setPositionAndRotation({0, t.position().y + 1.0f, 0}, math::euler(0, 0, 0));
        launch(Vec3{0.0f});
    }
}

TEST_F(TestWorldTest, AHitchThatGivesWayLosesTheTrailer) {
    ASSERT_NE(truck, nullptr);
    GameObject& trailerObject = trailer().gameObject();
    trailerObject.getComponent<Joint>()->breakForce = 1.0f; // the trailer's own weight breaks it
    world.frames(4);
    ASSERT_TRUE(TrailerController::trailerBroken());
    EXPECT_EQ(trailerObject.getComponent<Joint>(), nullptr) << "the joint is gone";
    world.frames(200); // 5 s
    // The trailer is switched off and not destroyed, so the reference can still be read here.
    EXPECT_FALSE(trailerObject.activeSelf());
}

TEST_F(TestWorldTest, ThePondEndsTheLevel) {
    ASSERT_NE(truck, nullptr);
    GameManager::instance().awakeGame();
    world.frames(40);
    truck->transform().setPosition({30, 0.5f, 30}); // the hull dips into the pond's volume
    world.frames(20);
    EXPECT_TRUE(GameManager::instance().isGameFinished);
    const std::string reason = GameManager::instance().failureReason;
    // Touching the water layer reports "Failed" and a water script reports "CRASH...", and either
    // may come first.
    EXPECT_TRUE(reason == "Failed" || reason == "CRASH...") << reason;
}

// Every truck resource shipped, with the drivetrain and cargo code: it loads cleanly, lands on its wheels on
// the asphalt, carries the box cargo (if it has a bed or a trailer) and drives off.
TEST(ShippedTrucks, EachStandsOnItsWheelsWithCargoAndDrives) {
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(TestWorldRun::assets() / "resources" / "Trucks")) {
        names.push_back(file.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the runs and their messages in the same order
    // everywhere.
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        TestWorldRun world;
        Log::setEcho(false);
        TruckController* truck = world.spawnTruck("Trucks/" + name);
        ASSERT_NE(truck, nullptr) << name;
        world.frames(120);
        Log::setEcho(true);
        EXPECT_EQ(errorsLogged(), 0) << name;
        EXPECT_TRUE(truck->isGrounded) << name;
        EXPECT_EQ(truck->currentGroundLayer, "Asphalt") << name;
        // An up vector with y above 0.95 allows a tilt of about 18 degrees.
        EXPECT_GT(truck->transform().up().y, 0.95f) << name << " stays upright";
        const TrailerController* trailer = truck->getComponentInChildren<TrailerController>();
        const int aboard =
            truck->getItemsCurrentCount() + (trailer != nullptr ? trailer->getItemsCurrentCount() : 0);
        if (!truck->cargoBed.tuning.itemsList.empty() ||
            trailer != nullptr) { // not the mixer, whose load is in its drum
            EXPECT_GT(aboard, 0) << name << " carries the boxes";
        }
        // The truck's own flag must agree with what was actually found among its children.
        EXPECT_EQ(trailer != nullptr, truck->hasTrailer) << name;
        for (int i = 0; i < 120; ++i) {
            truck->Move(0, 1, 0);
            world.frames(1);
        }
        EXPECT_GT(truck->CurrentSpeed.value, 5.0f) << name << " drives off";
    }
}

} // namespace
} // namespace hb::test
