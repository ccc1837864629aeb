// A world section streaming in while the game runs: one section loaded, frames run as the game runs
// them (scene work, physics, scripts), then its neighbour is loaded additively as a loader on the road
// asks for it (the town beside the mountains, the farmland south of them, the lakes beside the
// farmland). Reports the median frame before the load and the longest frame while it loads (from the
// request until it has joined, plus a second after), as wall time of this thread; once as the loader
// asks, once with the section's file parsed ahead (prefetched ten seconds before).
#include "gamecore/GameCore.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameTime = 1.0f / 40.0f;
constexpr int kSteadyFrames = 400; // ten seconds before the load
constexpr int kAfterFrames = 40;   // a second after it joined

double frameMs(hb::World& world) {
    const Clock::time_point start = Clock::now();
    world.frame(kFrameTime);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Crossing {
    const char* from;
    const char* to;
};
constexpr Crossing kCrossings[] = {{"Mountains", "Town"}, {"Mountains", "Farmland"}, {"Farmland", "Lakes"}};

void BM_SectionStreamsIn(benchmark::State& state) {
    const Crossing crossing = kCrossings[state.range(0)];
    const bool prefetched = state.range(1) != 0;
    state.SetLabel(std::string(crossing.from) + " -> " + crossing.to);
    const std::filesystem::path assets = std::filesystem::path(HB_SOURCE_DIR) / "assets";
    for (auto _ : state) {
        hb::PreferenceStore::setCurrent(nullptr);
        hb::GameCore core;
        hb::World world;
        hb::AssetFolder::set(assets);
        hb::SceneManager scenes{world, assets};
        hb::PhysicsWorld physics{world};
        if (scenes.loadSceneNow(crossing.from) == nullptr) {
            state.SkipWithError("the first section did not load");
            return;
        }
        std::vector<double> steady;
        for (int i = 0; i < kSteadyFrames; ++i) {
            if (prefetched && i == 0) {
                scenes.prefetch(crossing.to);
            }
            steady.push_back(frameMs(world));
        }
        const auto load = scenes.loadSceneAsync(crossing.to, hb::LoadSceneMode::Additive);
        double longest = 0.0;
        int loadFrames = 0;
        for (; scenes.sceneByName(crossing.to) == nullptr && loadFrames < 4000; ++loadFrames) {
            longest = std::max(longest, frameMs(world));
        }
        for (int i = 0; i < kAfterFrames; ++i) {
            longest = std::max(longest, frameMs(world));
        }
        std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
        const double median = steady[steady.size() / 2];
        state.counters["median_ms"] = median;
        state.counters["longest_while_loading_ms"] = longest;
        state.counters["longest_over_median"] = longest / median;
        // The bare world's frames cost next to nothing; what a player feels is the share of a frame at 40
        // fps.
        state.counters["longest_over_frame_budget"] = longest / (1000.0 * kFrameTime);
        state.counters["frames_to_join"] = loadFrames;
    }
}

BENCHMARK(BM_SectionStreamsIn)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"crossing", "prefetched"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
