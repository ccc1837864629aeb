// The trucks drive as players expect of their kind, on flat asphalt: the road trucks pull from 0 to
// 50 km/h in 8 to 15 s, top out between 80 and 90 km/h, stop from 50 km/h within 25 m empty and loaded
// (the tractor's trailer brakes too) and turn inside a ring of 12.5 m outer radius; the pickup is about
// twice as quick; the farm tractor and the mining trucks are slow but keep climbing where road trucks
// crawl; a swerve rolls none of them; the cargo of the hauling levels stays aboard.
#include "TruckFigures.hpp"

#include "../support/TestNames.hpp"
#include "gamecore/Vehicles.hpp"

#include <gtest/gtest.h>
#include <utility>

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

constexpr int logs = 0;              // the heaviest cargo set
constexpr float tracksGrade = 9.09f; // degrees: 16 %, the steepest tracks of the world
constexpr float steepGrade = 14.04f; // 25 %

constexpr const char* roadTrucks[] = {"Cargostar 1710", "Mack Superliner", "AM General M939", "Man TGX",
                                      "Mack DM600",     "Man TGA Mixer",   "Man TGM",         "Iveco Stralis",
                                      "Scania R730",    "Daf XF105"};
constexpr const char* slowClimbers[] = {"Belarus 922", "Komatsu HA250", "Caterpiller 777"};
constexpr const char* pickup = "Ford F550";

class TruckFiguresTest : public testing::Test {
protected:
    TruckFiguresTest() { Log::setEcho(false); }
    ~TruckFiguresTest() override { Log::setEcho(true); }
};

// Each figure on a ground of its own: each ground is a whole run of the game with its own world.
template <typename Figure>
auto measured(const char* truck, int itemIndex, float slope, Figure figure) {
    ProvingGround ground(truck, itemIndex, slope);
    EXPECT_TRUE(ground.ready()) << truck;
    return ground.ready() ? figure(ground) : decltype(figure(ground)){};
}

Acceleration run(const char* truck) {
    return measured(truck, -1, 0.0f, [](ProvingGround& g) {
        Acceleration a = accelerate(g, 120.0f);
        // At MaxSpeed the drivetrain keeps the last throttle: the pedal must still count at top speed.
        EXPECT_LT(a.topSpeedKmh / mphToKmh, g.truck->MaxSpeed.value);
        EXPECT_TRUE(g.upright());
        return a;
    });
}

float stop(const char* truck, int itemIndex) {
    return measured(truck, itemIndex, 0.0f,
                    [](ProvingGround& g) { return stoppingDistance(g, -1.0f, 1.0f); });
}

float climb(const char* truck, float grade) {
    return measured(truck, -1, grade, [](ProvingGround& g) { return climbingSpeed(g); });
}

class RoadTruckFigures : public TruckFiguresTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoadTruckFigures, PullsTopsOutStopsAndTurnsAsARealOneDoes) {
    const char* truck = GetParam();
    const Acceleration a = run(truck);
    EXPECT_GE(a.secondsTo50, 8.0f);
    EXPECT_LE(a.secondsTo50, 15.0f);
    EXPECT_GE(a.topSpeedKmh, 80.0f);
    EXPECT_LE(a.topSpeedKmh, 90.0f);
    EXPECT_LE(stop(truck, -1), 25.0f);
    EXPECT_LE(stop(truck, logs), 25.0f) << "loaded";
    const TurningCircle circle = measured(truck, -1, 0.0f, [](ProvingGround& g) { return turningCircle(g); });
    EXPECT_LE(circle.outerRadius, 12.5f);
    EXPECT_GT(circle.innerRadius, 2.0f) << "a trailer does not fold into the circle";
    EXPECT_NEAR(circle.speedKmh, 15.0f, 3.0f);
    EXPECT_TRUE(circle.upright);
    EXPECT_EQ(errorsLogged(), 0);
}

INSTANTIATE_TEST_SUITE_P(RoadTrucks, RoadTruckFigures, testing::ValuesIn(roadTrucks),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return testName(info.param);
                         });

TEST_F(TruckFiguresTest, ThePickupIsAboutTwiceAsQuickAsTheRoadTrucks) {
    std::vector<float> times;
    for (const char* truck : roadTrucks) {
        times.push_back(
            measured(truck, -1, 0.0f, [](ProvingGround& g) { return accelerate(g, 20.0f).secondsTo50; }));
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    const float roadMedian = times[times.size() / 2];
    const Acceleration quick = run(pickup);
    EXPECT_GT(quick.secondsTo50, 0.3f * roadMedian);
    EXPECT_LT(quick.secondsTo50, 0.6f * roadMedian);
    EXPECT_LE(stop(pickup, -1), 25.0f);
    EXPECT_LE(stop(pickup, logs), 25.0f);
}

TEST_F(TruckFiguresTest, TheTractorAndTheMiningTrucksAreSlowButKeepClimbing) {
    for (const char* truck : slowClimbers) {
        const Acceleration a = run(truck);
        EXPECT_GE(a.topSpeedKmh, 40.0f) << truck;
        EXPECT_LE(a.topSpeedKmh, 65.0f) << truck;
        EXPECT_GT(climb(truck, tracksGrade), 0.4f * a.topSpeedKmh) << truck << " up 16 %";
        EXPECT_GT(climb(truck, steepGrade), 10.0f) << truck << " up 25 %";
    }
    // where a road truck crawls at a quarter of its top speed, or stops
    const float road = climb("Man TGA Mixer", tracksGrade);
    EXPECT_LT(road, 0.35f * run("Man TGA Mixer").topSpeedKmh);
    EXPECT_LT(climb("Man TGA Mixer", steepGrade), 5.0f);
}

TEST_F(TruckFiguresTest, AnEmptyTruckStaysOnItsWheelsInAFullSteerSwerve) {
    std::vector<std::pair<const char*, float>> swerves; // at 60 km/h, the slow ones near their top speed
    for (const char* truck : roadTrucks) {
        swerves.emplace_back(truck, 60.0f);
    }
    swerves.insert(
        swerves.end(),
        {{pickup, 60.0f}, {"Komatsu HA250", 50.0f}, {"Caterpiller 777", 50.0f}, {"Belarus 922", 35.0f}});
    for (const auto& [truck, kmh] : swerves) {
        const Swerve s = measured(truck, -1, 0.0f, [kmh](ProvingGround& g) { return swerve(g, kmh); });
        EXPECT_TRUE(s.upright) << truck;
        EXPECT_LT(s.maxRollDegrees, 30.0f) << truck;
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

TEST_F(TruckFiguresTest, EveryTruckWithABedLoadsEachCargoSet) {
    std::vector<std::string> names;
    {
        FreshRun catalogue;
        names = Vehicles::instance().getVehicleNames();
    }
    for (const std::string& truck : names) {
        for (int set = 0; set < 5; ++set) {
            ProvingGround ground(truck, set);
            ASSERT_TRUE(ground.ready()) << truck;
            if (ground.truck->cargoBed.tuning.itemsList.empty() && !ground.truck->hasTrailer) {
                break; // the mixer carries its load in the drum
            }
            EXPECT_GT(itemsAboard(ground), 0) << truck << " cargo set " << set;
            EXPECT_EQ(errorsLogged(), 0) << truck << " cargo set " << set;
        }
    }
}

} // namespace
} // namespace hb::test
