#include "platform/store/PreferenceStore.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A frame of the free-roam save: position, rotation, forward direction and the loaded sections,
// committed as the frame loop does at the end of the frame.
void freeRoamSaveFrame(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "hb-bench-store-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = hb::PreferenceStore::open(folder);
        float t = 0.f;
        for (auto _ : state) {
            t += 0.25f;
            store->setFloat("last_pos_x", 100.f + t);
            store->setFloat("last_pos_y", 12.f);
            store->setFloat("last_pos_z", -40.f - t);
            store->setFloat("last_rot_x", 0.f);
            store->setFloat("last_rot_y", t);
            store->setFloat("last_rot_z", 0.f);
            store->setFloat("last_forward", 0.6f);
            store->setFloat("last_forward_1", 0.f);
            store->setFloat("last_forward_2", 0.8f);
            store->setString("SceneName", "Mountains,Mountains_1,Mountains_2");
            store->commitFrame();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(freeRoamSaveFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
