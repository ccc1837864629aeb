// The driving figures of the playable trucks on flat asphalt, printed as tables:
// - 0 to 30 and 0 to 50 km/h; top speed; the stop from 50 km/h with the brake as the driving scene
//   applies it (reverse pressed while rolling forward: throttle -1, brake 1), empty and with the logs
//   aboard (on the trailer for a tractor), and with reverse alone (throttle -1, as the touch adapter
//   brakes); the speed held up a 16 % and a 25 % grade (0: it rolls back); the turning circle at full steer
//   and about 15 km/h (outer and inner radius, and the outer radius of the truck without its trailer);
// - how far each truck leans in a full-steer swerve at 40, 60 and 80 km/h;
// - how much of each cargo set stays aboard.
//
//   build/release/bench/bench_trucks [TRUCK...]
#include "../tests/content/TruckFigures.hpp"
#include "gamecore/Vehicles.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace hb::test;

constexpr float fullThrottleSeconds = 150.0f;
constexpr int cargoSets = 5; // Wood, Barrel1, Barrel2, Box1, Box2
constexpr int logs = 0;
constexpr float tracksGrade = 9.09f; // 16 %, the steepest tracks of the world
constexpr float steepGrade = 14.04f; // 25 %
constexpr float swerveSpeeds[] = {40.0f, 60.0f, 80.0f};

int itemsAboard(const ProvingGround& ground) {
    int count = ground.truck->getItemsCurrentCount();
    if (const auto* trailer = ground.truck->getComponentInChildren<hb::TrailerController>()) {
        count += trailer->getItemsCurrentCount();
    }
    return count;
}

// Each figure on a ground of its own, one at a time: each ground is a whole run of the game with its own
// world.
template <typename Figure>
auto onNewGround(const std::string& name, int itemIndex, float slope, Figure figure) {
    ProvingGround ground(name, itemIndex, slope);
    return figure(ground);
}

template <typename Figure>
auto onNewGround(const std::string& name, int itemIndex, Figure figure) {
    return onNewGround(name, itemIndex, 0.0f, figure);
}

void measureDriving(const std::string& name) {
    const Acceleration run =
        onNewGround(name, -1, [](ProvingGround& g) { return accelerate(g, fullThrottleSeconds); });
    const float braked =
        onNewGround(name, -1, [](ProvingGround& g) { return stoppingDistance(g, -1.0f, 1.0f); });
    const float loadedBraked =
        onNewGround(name, logs, [](ProvingGround& g) { return stoppingDistance(g, -1.0f, 1.0f); });
    const float reversed =
        onNewGround(name, -1, [](ProvingGround& g) { return stoppingDistance(g, -1.0f, 0.0f); });
    const float climb = onNewGround(name, -1, tracksGrade, [](ProvingGround& g) { return climbingSpeed(g); });
    const float steep = onNewGround(name, -1, steepGrade, [](ProvingGround& g) { return climbingSpeed(g); });
    const TurningCircle circle = onNewGround(name, -1, [](ProvingGround& g) { return turningCircle(g); });
    std::printf(
        "%-16s %6.1f s %6.1f s %7.1f km/h %7.1f m %7.1f m %7.1f m %7.1f km/h %7.1f km/h %7.1f m %7.1f m "
        "%6.1f m %5.1f km/h%s\n",
        name.c_str(), run.secondsTo30, run.secondsTo50, run.topSpeedKmh, braked, loadedBraked, reversed,
        climb, steep, circle.outerRadius, circle.truckOuterRadius, circle.innerRadius, circle.speedKmh,
        circle.upright ? "" : "  (tipped over)");
}

// Empty, and with the cargo set that leans it most (the logs).
void measureSwerves(const std::string& name) {
    for (const int set : {-1, 0}) {
        std::printf("%-16s %-6s", name.c_str(), set < 0 ? "empty" : "logs");
        for (const float kmh : swerveSpeeds) {
            onNewGround(name, set, [kmh](ProvingGround& g) {
                const int loaded = itemsAboard(g);
                const Swerve s = swerve(g, kmh);
                std::printf("   %4.0f° %s %2d/%2d", s.maxRollDegrees, s.upright ? "upright" : "ON SIDE",
                            itemsAboard(g), loaded);
                return 0;
            });
        }
        std::printf("\n");
    }
}

void measureCargo(const std::string& name) {
    std::printf("%-16s", name.c_str());
    for (int set = 0; set < cargoSets; ++set) {
        const auto [loaded, afterStop] = onNewGround(name, set, [](ProvingGround& g) {
            const int count = itemsAboard(g);
            stoppingDistance(g, -1.0f, 0.0f);
            return std::pair{count, itemsAboard(g)};
        });
        const int afterCircle = onNewGround(name, set, [](ProvingGround& g) {
            turningCircle(g);
            return itemsAboard(g);
        });
        std::printf("  %2d: %2d/%2d/%2d", set, loaded, afterStop, afterCircle);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    hb::Log::setEcho(std::getenv("TRUCKS_LOG") != nullptr);
    std::vector<std::string> names;
    {
        FreshRun run;
        names = hb::Vehicles::instance().getVehicleNames();
    }
    if (argc > 1) {
        names.assign(argv + 1, argv + argc);
    }
    std::printf("%-16s %8s %8s %12s %9s %9s %9s %12s %12s %9s %9s %8s %10s\n", "truck", "0-30", "0-50",
                "top speed", "50-0", "loaded", "on rev", "16% climb", "25% climb", "circle", "truck", "inner",
                "at");
    std::erase_if(names, [](const std::string& name) {
        if (ProvingGround(name).ready()) {
            return false;
        }
        std::printf("%-16s does not load\n", name.c_str());
        return true;
    });
    for (const std::string& name : names) {
        measureDriving(name);
    }
    std::printf("\nswerve: most lean, on its wheels after, items aboard / loaded, at 40, 60 and 80 km/h\n");
    for (const std::string& name : names) {
        measureSwerves(name);
    }
    std::printf(
        "\ncargo set: items loaded / aboard after 0-50 and the stop on reverse / aboard after the circle\n");
    for (const std::string& name : names) {
        measureCargo(name);
    }
    return 0;
}
