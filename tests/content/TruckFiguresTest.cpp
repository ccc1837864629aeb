// The playable trucks drive as players expect of their kind, on flat asphalt: the road trucks pull
// from 0 to 50 km/h in 8 to 15 s, top out at no more than 90 km/h and turn inside a ring of 12.5 m
// outer radius; the pickup is about twice as quick; a swerve does not roll them; the cargo of the hauling
// levels stays aboard.
#include "TruckFigures.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

int errorsLogged() {
    const auto& history = Log::history();
    return static_cast<int>(std::count_if(history.begin(), history.end(),
                                          [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

int itemsAboard(const ProvingGround& ground) {
    int count = ground.truck->getItemsCurrentCount();
    if (const auto* trailer = ground.truck->getComponentInChildren<TrailerController>()) {
        count += trailer->getItemsCurrentCount();
    }
    return count;
}

struct Figures {
    const char* truck;
    float min0to50, max0to50; // s
    float maxTopSpeed;        // km/h
};

constexpr Figures figures[] = {
    {"Ford F550", 3.0f, 7.5f, 160.0f},
    {"Mack DM600", 8.0f, 15.0f, 90.0f},
    {"Man TGX", 8.0f, 15.0f, 90.0f},
};

class TruckFiguresTest : public testing::Test {
protected:
    TruckFiguresTest() { Log::setEcho(false); }
    ~TruckFiguresTest() override { Log::setEcho(true); }
};

TEST_F(TruckFiguresTest, EachTruckAcceleratesAndTopsOutAsItsKind) {
    for (const Figures& f : figures) {
        ProvingGround ground(f.truck);
        ASSERT_TRUE(ground.ready()) << f.truck;
        const Acceleration run = accelerate(ground, 120.0f);
        EXPECT_GE(run.secondsTo50, f.min0to50) << f.truck;
        EXPECT_LE(run.secondsTo50, f.max0to50) << f.truck;
        EXPECT_LE(run.topSpeedKmh, f.maxTopSpeed) << f.truck;
        EXPECT_GT(run.topSpeedKmh, 70.0f) << f.truck << " still gets up to road speed";
        // At MaxSpeed the drivetrain keeps the last throttle: the pedal must still count at top speed.
        EXPECT_LT(run.topSpeedKmh / mphToKmh, ground.truck->MaxSpeed.value) << f.truck;
        EXPECT_TRUE(ground.upright()) << f.truck;
        EXPECT_EQ(errorsLogged(), 0) << f.truck;
    }
}

// One ground at a time: each is a whole run of the game with its own world.
float secondsTo50(const char* truck) {
    ProvingGround ground(truck);
    return ground.ready() ? accelerate(ground, 20.0f).secondsTo50 : 0.0f;
}

TEST_F(TruckFiguresTest, ThePickupIsAboutTwiceAsQuickAsTheRoadTrucks) {
    const float quick = secondsTo50("Ford F550");
    const float slow = secondsTo50("Mack DM600");
    EXPECT_LT(quick, 0.7f * slow);
    EXPECT_GT(quick, 0.3f * slow);
}

TEST_F(TruckFiguresTest, EachTruckTurnsAFullCircleInsideTheRing) {
    for (const Figures& f : figures) {
        ProvingGround ground(f.truck);
        ASSERT_TRUE(ground.ready()) << f.truck;
        const TurningCircle circle = turningCircle(ground);
        EXPECT_LE(circle.outerRadius, 12.5f) << f.truck;
        EXPECT_GT(circle.innerRadius, 2.0f) << f.truck << ": the trailer does not fold into the circle";
        EXPECT_NEAR(circle.speedKmh, 15.0f, 3.0f) << f.truck;
        EXPECT_TRUE(circle.upright) << f.truck;
    }
}

TEST_F(TruckFiguresTest, AnEmptyTruckStaysOnItsWheelsInAFullSteerSwerveAt60) {
    for (const Figures& f : figures) {
        ProvingGround ground(f.truck);
        ASSERT_TRUE(ground.ready()) << f.truck;
        const Swerve s = swerve(ground, 60.0f);
        EXPECT_TRUE(s.upright) << f.truck;
        EXPECT_LT(s.maxRollDegrees, 30.0f) << f.truck;
    }
}

TEST_F(TruckFiguresTest, TheHaulingLevelsCargoStaysAboardThroughAStartAndAStop) {
    struct Load {
        const char* truck;
        int itemIndex;
    };
    // "Timber Haul" carries logs on the Mack, "Long Haul" barrels on the tractor's trailer.
    for (const Load load : {Load{"Mack DM600", 0}, Load{"Man TGX", 1}}) {
        ProvingGround ground(load.truck, load.itemIndex);
        ASSERT_TRUE(ground.ready()) << load.truck;
        const int loaded = itemsAboard(ground);
        EXPECT_GT(loaded, 0) << load.truck;
        EXPECT_LT(stoppingDistance(ground, -1.0f, 0.0f), 200.0f) << load.truck;
        EXPECT_EQ(itemsAboard(ground), loaded) << load.truck;
    }
}

TEST_F(TruckFiguresTest, EveryTruckLoadsEachCargoSet) {
    for (const Figures& f : figures) {
        for (int set = 0; set < 5; ++set) {
            ProvingGround ground(f.truck, set);
            ASSERT_TRUE(ground.ready()) << f.truck;
            EXPECT_GT(itemsAboard(ground), 0) << f.truck << " cargo set " << set;
            EXPECT_EQ(errorsLogged(), 0) << f.truck << " cargo set " << set;
        }
    }
}

} // namespace
} // namespace hb::test
