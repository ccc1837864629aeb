#include "app/Game.hpp"

#include "app/HeadlessDriver.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/World.hpp"

#include <cstdio>

namespace hb::app {

const char* versionText() {
    return HB_VERSION;
}

namespace {
// Flags whose machinery is not in this build yet are refused rather than ignored.
const char* unavailableFlag(const Options& o) {
    if (o.level || o.freeRoam || o.testDrive) {
        return "--level/--free/--test-drive (levels are not playable in this build yet)";
    }
    if (!o.vehicle.empty()) {
        return "--vehicle";
    }
    if (o.autopilot) {
        return "--autopilot";
    }
    if (!o.script.empty()) {
        return "--script";
    }
    if (!o.screenshot.empty()) {
        return "--screenshot";
    }
    if (!o.report.empty()) {
        return "--report";
    }
    if (!o.dataDir.empty()) {
        return "--data-dir";
    }
    if (o.prefsDump) {
        return "--prefs-dump";
    }
    if (!o.headless) {
        return "a windowed run (use --headless)";
    }
    return nullptr;
}
} // namespace

int runGame(const Options& options) {
    if (const char* flag = unavailableFlag(options)) {
        std::fprintf(stderr, "haulbound: %s is not available yet\n", flag);
        return 2;
    }
    Random::seed(options.seed.value_or(12345u));
    World world;
    HeadlessDriver driver(world);
    driver.run(options.maxSeconds.value_or(10.0));
    Log::info("ran " + std::to_string(world.frameCount()) + " frames");
    return 0;
}

} // namespace hb::app
