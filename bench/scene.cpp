// Loading a scene file of 5,000 objects (1,000 roots with four children each), every object with a
// component of five fields, one of them a reference to another object of the file.
#include "platform/core/Runtime.hpp"
#include "platform/scene/SceneManager.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// Times how long SceneManager takes to load a generated scene file of 5,000 objects.
// writeFixture() builds the file from object() in a temporary folder, and the benchmark loads it
// repeatedly, destroying each scene with the clock stopped. The component's registered field names
// have to match the JSON keys that object() writes.
class Rotor : public hb::Behaviour {
    HB_BEHAVIOUR(Rotor, hb::Behaviour)
public:
    float speed = 0;
    int blades = 3;
    hb::Vec3 axis{0, 1, 0};
    std::string label;
    hb::Handle<hb::Transform> hub;
};

HB_DEFINE_BEHAVIOUR(Rotor) {
    type.field("speed", &Rotor::speed).range(0, 1000).unit("°/s");
    type.field("blades", &Rotor::blades);
    type.field("axis", &Rotor::axis);
    type.field("label", &Rotor::label);
    type.field("hub", &Rotor::hub);
}

nlohmann::json object(int index, const std::string& hubId) {
    return {{"id", "o" + std::to_string(index)},
            {"name", "Object " + std::to_string(index)},
            {"transform", {{"position", {index, 0, 1}}, {"rotation", {0, index % 360, 0}}}},
            {"components",
             {{{"type", "Rotor"},
               {"speed", index % 1000},
               {"blades", 4},
               {"axis", {0, 0, 1}},
               {"label", "rotor"},
               {"hub", {{"ref", hubId}}}}}}};
}

// Writes <tmp>/scenes/Big.json and the project settings; returns the assets root.
std::filesystem::path writeFixture() {
    // The process id keeps runs that go on at the same time in separate folders.
    const auto root = std::filesystem::temp_directory_path() / ("hb_bench_scene_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "ProjectSettings.json") << R"({"layers": ["Default"]})";
    nlohmann::json objects = nlohmann::json::array();
    int index = 0;
    for (int r = 0; r < 1000; ++r) {
        // Taken before the index advances. Root 2 is o10 with children o11 to o14; all five refer
        // to o10, so the root refers to itself.
        const std::string rootId = "o" + std::to_string(index);
        nlohmann::json parent = object(index++, rootId);
        parent["children"] = nlohmann::json::array();
        for (int c = 0; c < 4; ++c) {
            parent["children"].push_back(object(index++, rootId));
        }
        objects.push_back(std::move(parent));
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump();
    return root;
}

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
    const auto root = writeFixture();
    hb::Log::setEcho(false);
    {
        hb::World world;
        hb::SceneManager scenes(world, root);
        for (auto _ : state) {
            hb::Scene* scene = scenes.loadSceneNow("Big", hb::LoadSceneMode::Additive);
            // The check and the destruction are not timed. Destroying the scene each time keeps
            // additive loads from piling up.
            state.PauseTiming();
            if (scene == nullptr || scene->rootObjects().size() != 1000) {
                state.SkipWithError("the scene did not load");
                break;
            }
            world.destroyScene(*scene);
            state.ResumeTiming();
        }
        // Inverting the rate gives elapsed time per object: a load of 20 ms comes to 4
        // microseconds.
        state.counters["us_per_object"] =
            benchmark::Counter(5000.0 * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    // Runs after the inner block, when the scene manager and the world that used the folder are
    // gone.
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSceneOf5000Objects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
