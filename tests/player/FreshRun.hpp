#pragma once

#include "gamecore/GameCore.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

// A new run of the application: a world, a fresh game core, the given store (an empty one in memory
// by default) and no analytics events yet.
class FreshRun {
public:
    explicit FreshRun(std::unique_ptr<PreferenceStore> store = PreferenceStore::openInMemory()) {
        PreferenceStore::setCurrent(std::move(store));
        AnalyticsService::current().setDataDir({});
        startRun();
    }
    ~FreshRun() {
        core_.reset();
        AnalyticsService::current().clearEvents();
        PreferenceStore::setCurrent(nullptr);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

    // Ends this run's game core and starts again on the same store, as a second launch does.
    void restart() {
        core_.reset();
        startRun();
    }

    PreferenceStore& store() { return PreferenceStore::current(); }
    GameCore& core() { return *core_; }

    World world;

private:
    void startRun() {
        AnalyticsService::current().clearEvents();
        Log::clearHistory();
        core_ = std::make_unique<GameCore>();
    }

    std::unique_ptr<GameCore> core_;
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
