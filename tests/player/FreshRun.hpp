#pragma once

#include "gameflow/GameManager.hpp"
#include "gameflow/Levels.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "player/GameSettings.hpp"
#include "player/PlayerModel.hpp"
#include "player/Registry.hpp"
#include "services/NativeController.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/Vehicles.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

// A new run of the application: a world, the given store (an empty one in memory by default), no
// analytics events yet, and none of the game's run-long singletons made yet.
class FreshRun {
public:
    explicit FreshRun(std::unique_ptr<PreferenceStore> store = PreferenceStore::openInMemory()) {
        forgetRun();
        PreferenceStore::setCurrent(std::move(store));
        AnalyticsService::current().setDataDir({});
        Log::clearHistory();
    }
    ~FreshRun() {
        forgetRun();
        PreferenceStore::setCurrent(nullptr);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

    // Ends this run's singletons and starts again on the same store, as a second launch does.
    void restart() {
        forgetRun();
        Log::clearHistory();
    }

    PreferenceStore& store() { return PreferenceStore::current(); }

    World world;

private:
    static void forgetRun() {
        GameManager::releaseInstance();
        Levels::releaseInstance();
        PlayerModel::releaseInstance();
        Vehicles::releaseInstance();
        NativeController::releaseInstance();
        Registry::clear();
        GameSettings::clearCache();
        TrailerController::trailerBroken = false;
        AnalyticsService::current().clearEvents();
    }
};

// The names of the analytics events of this run, in order.
inline std::vector<std::string> analyticsNames() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : AnalyticsService::current().events()) {
        names.push_back(event.name);
    }
    return names;
}

inline bool logged(const std::string& text) {
    const auto& history = Log::history();
    return std::any_of(history.begin(), history.end(),
                       [&](const LogEntry& entry) { return entry.text == text; });
}

} // namespace hb::test
