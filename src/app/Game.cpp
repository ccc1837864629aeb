#include "app/Game.hpp"

#include "app/HeadlessDriver.hpp"
#include "app/RunReport.hpp"
#include "app/StoreCommitter.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/World.hpp"
#include "platform/store/PreferenceJson.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <cstdio>
#include <filesystem>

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
    if (!o.headless && !o.prefsDump) {
        return "a windowed run (use --headless)";
    }
    return nullptr;
}

// The store, the log and the analytics file live in the data folder.
std::filesystem::path openDataFolder(const Options& options) {
    std::filesystem::path dataDir =
        options.dataDir.empty() ? PreferenceStore::defaultDataDir() : std::filesystem::path(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    Log::openFile((dataDir / "haulbound.log").string());
    PreferenceStore::setCurrent(PreferenceStore::open(dataDir));
    return dataDir;
}

// Closes the store while the log is still open, so its last commit can report a failure.
struct DataFolderCloser {
    ~DataFolderCloser() {
        PreferenceStore::setCurrent(nullptr);
        Log::openFile("");
    }
};
void writeReport(const std::string& path, const World& world, const HeadlessDriver& driver) {
    RunReport report;
    if (const Scene* active = world.activeScene()) {
        report.scene = active->name();
    }
    for (const Scene* scene : world.scenes()) {
        report.loadedScenes.push_back(scene->name());
    }
    report.gameTime = world.time();
    report.realTime = driver.simulatedRealTime();
    report.frames = static_cast<long>(world.frameCount());
    report.timeScale = world.timeScale();
    report.errors = static_cast<long>(Log::errorCount());
    report.store = preferencesToJson(PreferenceStore::current());
    report.write(path);
}
} // namespace

int runGame(const Options& options) {
    if (const char* flag = unavailableFlag(options)) {
        std::fprintf(stderr, "haulbound: %s is not available yet\n", flag);
        return 2;
    }
    openDataFolder(options);
    DataFolderCloser closer;
    if (options.prefsDump) {
        std::printf("%s\n", preferencesToJson(PreferenceStore::current()).dump(2).c_str());
        return 0;
    }
    Random::seed(options.seed.value_or(12345u));
    World world;
    StoreCommitter storeCommitter;
    world.addSystem(storeCommitter);
    HeadlessDriver driver(world);
    driver.run(options.maxSeconds.value_or(10.0));
    Log::info("ran " + std::to_string(world.frameCount()) + " frames");
    if (!options.report.empty()) {
        writeReport(options.report, world, driver);
    }
    return 0;
}

} // namespace hb::app
