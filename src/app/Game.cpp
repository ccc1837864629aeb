#include "app/Game.hpp"

#include "app/AssetsRoot.hpp"
#include "app/GameSession.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/store/PreferenceJson.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <cstdio>
#include <filesystem>

namespace hb::app {

const char* versionText() {
    return HB_VERSION;
}

namespace {
// The store, the log and the analytics file live in the data folder. Without one (the system has no
// user folder) the run goes on with a store in memory and no files.
std::filesystem::path openDataFolder(const Options& options) {
    const std::filesystem::path dataDir = options.dataDir.empty()
                                              ? PreferenceStore::defaultDataDir()
                                              : std::filesystem::absolute(options.dataDir);
    if (dataDir.empty()) {
        Log::error("progress will not be saved this run");
        PreferenceStore::setCurrent(PreferenceStore::openInMemory());
        return dataDir;
    }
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
} // namespace

int runGame(const Options& options) {
    const std::filesystem::path dataDir = openDataFolder(options);
    DataFolderCloser closer;
    if (options.prefsDump) {
        std::printf("%s\n", preferencesToJson(PreferenceStore::current())
                                .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                                .c_str());
        return 0;
    }
    const std::optional<std::filesystem::path> assets = findAssetsRoot("/proc/self/exe");
    if (!assets) {
        std::fprintf(stderr, "haulbound: cannot find the game's assets folder (set HAULBOUND_ASSETS)\n");
        return 1;
    }
    Random::seed(options.seed.value_or(12345u));
    SceneManager::leaveDocumentsToTheProcessEnd(); // the process ends with this session
    return GameSession(options, dataDir, *assets).run();
}

} // namespace hb::app
