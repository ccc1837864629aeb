// Every catalogue level played headless by the autopilot, each in a process of its own, timed from
// the process's start to its end: game seconds per wall second, with the run report's figures (frame
// time median and 99th percentile, the physics step against the simulation library's own share of it,
// heap allocations per steady frame) and its result (stars, level clock), so that a run shows speed and
// outcome together. Then every level drawn in a window: its draw calls per frame. Then start-up: level 0 to
// the end of its first frame, headless and windowed (on the offscreen video driver), the windowed one on a
// first and on a later start. Last, the menu's garage hall with its parked vehicles: the draw calls and the
// frame time of the home page and garage.
//
// The data folders go to /dev/shm where it exists: a fresh store's first writes wait on the disk, and
// that is the machine's time, not the game's.
//
//   build/release/bench/bench_levels --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The catalogue's size, read from its file.
int levelCount() {
    std::ifstream in(HB_SOURCE_DIR "/assets/resources/Levels.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json levels =
        file.is_discarded() ? nlohmann::json() : file["object"]["components"][0]["levels"];
    return levels.is_array() ? static_cast<int>(levels.size()) : 0;
}

std::filesystem::path scratchFolder() {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
    static int made = 0; // a run may hold more than one at a time
    return base / ("haulbound-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

struct Run {
    double wallSeconds = 0.0;
    int exitCode = -1;
    nlohmann::json report;
};

// A data folder of the bench's own, empty when made and removed with it.
class DataFolder {
public:
    DataFolder()
        : path_(scratchFolder()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game with these arguments and that data folder, timed from spawn to exit.
Run play(std::vector<std::string> arguments, const std::filesystem::path& data) {
    const std::filesystem::path reportFile = data / "report.json";
    arguments.insert(arguments.begin(), HB_HAULBOUND);
    for (const char* extra : {"--data-dir", data.c_str(), "--report", reportFile.c_str()}) {
        arguments.emplace_back(extra);
    }
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    posix_spawn_file_actions_destroy(&quiet);
    std::ifstream in(reportFile);
    run.report = nlohmann::json::parse(in, nullptr, false);
    return run;
}

double number(const nlohmann::json& report, const char* key) {
    const auto found = report.find(key);
    return found != report.end() && found->is_number() ? found->get<double>() : -1.0;
}

void BM_LevelByTheAutopilot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const DataFolder data;
        const Run run = play({"--headless", "--level", std::to_string(level), "--autopilot"}, data.path());
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0 || !run.report.is_object()) {
            state.SkipWithError("the run failed or wrote no report");
            return;
        }
        const nlohmann::json& r = run.report;
        const double step = number(r, "physicsStepMedianMs");
        const double simulation = number(r, "simulationStepMedianMs");
        state.counters["realtime_x"] = number(r, "gameTime") / run.wallSeconds;
        state.counters["game_s"] = number(r, "gameTime");
        state.counters["stars"] = number(r, "stars");
        state.counters["level_clock_s"] = number(r, "timerTime");
        state.counters["frame_median_us"] = number(r, "frameTimeMedianMs") * 1000.0;
        state.counters["frame_p99_us"] = number(r, "frameTimeP99Ms") * 1000.0;
        state.counters["step_median_us"] = step * 1000.0;
        state.counters["simulation_median_us"] = simulation * 1000.0;
        state.counters["step_over_simulation"] = simulation > 0.0 ? step / simulation : 0.0;
        state.counters["allocs_per_frame"] = number(r, "allocationsPerFrame");
    }
}
BENCHMARK(BM_LevelByTheAutopilot)
    ->DenseRange(0, levelCount() - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every catalogue level drawn in a 1280x720 window (on the offscreen video driver) for 20 s of game
// time while the autopilot drives: draw calls per frame (mean and most in one frame) and frame time.
// The game starts at its default quality mode and after 5 s picks one from the frame rate it measures,
// so on a loaded machine the later frames may be drawn at a lower mode, with fewer calls.
void BM_LevelDrawn(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const DataFolder data;
        const Run run = play({"--windowed", "--size", "1280x720", "--level", std::to_string(level),
                              "--autopilot", "--max-seconds", "20"},
                             data.path());
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0 || !run.report.is_object()) {
            state.SkipWithError("the run failed or wrote no report");
            return;
        }
        state.counters["draw_calls"] = number(run.report, "drawCallsPerFrame");
        state.counters["draw_calls_most"] = number(run.report, "drawCallsMost");
        state.counters["frame_median_ms"] = number(run.report, "frameTimeMedianMs");
    }
}
BENCHMARK(BM_LevelDrawn)
    ->DenseRange(0, levelCount() - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the process's start to the end of level 0's first frame (and the process's own end): headless,
// then windowed on a first start (an empty data folder) and on a later start (the folder the first
// start left, with what it keeps for later starts). Each with the GL driver's own shader cache (kept
// outside the data folder, in the home folder) empty, as on a brand-new machine, and warm: the software
// rasteriser compiles a variant of a shader for each combination of state it meets on first use.
enum class StartUp { Headless, FirstStart, LaterStart };
enum class DriverCache { Empty, Warm };

// Points the GL driver's shader cache at a folder of its own while it lives.
class DriverCacheFolder {
public:
    explicit DriverCacheFolder(const std::filesystem::path& folder) {
        ::setenv(kVariable, folder.c_str(), 1);
    }
    ~DriverCacheFolder() { ::unsetenv(kVariable); }
    DriverCacheFolder(const DriverCacheFolder&) = delete;
    DriverCacheFolder& operator=(const DriverCacheFolder&) = delete;

private:
    static constexpr const char* kVariable = "MESA_SHADER_CACHE_DIR";
};

void BM_StartUpToTheFirstFrame(benchmark::State& state) {
    const auto kind = static_cast<StartUp>(state.range(0));
    const auto cache = static_cast<DriverCache>(state.range(1));
    std::vector<std::string> arguments = {"--level", "0", "--max-seconds", "0.025"};
    if (kind == StartUp::Headless) {
        arguments.insert(arguments.begin(), "--headless");
    }
    state.SetLabel(std::string(kind == StartUp::Headless     ? "headless"
                               : kind == StartUp::FirstStart ? "windowed, offscreen, first start"
                                                             : "windowed, offscreen, later start") +
                   (cache == DriverCache::Empty ? ", driver cache empty" : ", driver cache warm"));
    for (auto _ : state) {
        const DataFolder data;
        const DataFolder drivers;
        const std::filesystem::path measured = drivers.path() / "measured";
        if (cache == DriverCache::Warm) {
            const DriverCacheFolder warming(measured);
            const DataFolder elsewhere;
            if (play(arguments, elsewhere.path()).exitCode != 0) {
                state.SkipWithError("the warming start failed");
                return;
            }
        }
        if (kind == StartUp::LaterStart) {
            const DriverCacheFolder before(drivers.path() / "first");
            if (play(arguments, data.path()).exitCode != 0) {
                state.SkipWithError("the first start failed");
                return;
            }
        }
        const DriverCacheFolder driverCache(measured);
        const Run run = play(arguments, data.path());
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0) {
            state.SkipWithError("the run failed");
            return;
        }
        state.counters["frames"] = number(run.report, "frames");
        state.counters["draw_calls"] = number(run.report, "drawCallsPerFrame");
    }
}
// Headless draws nothing, so the driver's cache does not matter to it.
BENCHMARK(BM_StartUpToTheFirstFrame)
    ->Args({static_cast<int>(StartUp::Headless), static_cast<int>(DriverCache::Warm)})
    ->ArgsProduct({{static_cast<int>(StartUp::FirstStart), static_cast<int>(StartUp::LaterStart)},
                   {static_cast<int>(DriverCache::Empty), static_cast<int>(DriverCache::Warm)}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The menu opened on a fresh start in a window (on the offscreen video driver), the garage page after
// a second, a few seconds of it drawn.
void BM_GarageHall(benchmark::State& state) {
    for (auto _ : state) {
        const DataFolder data;
        const std::filesystem::path script = data.path() / "garage.json";
        std::ofstream(script)
            << R"({"steps": [{"at": 1.0, "tap": "GarageButton"}, {"at": 4.0, "quit": true}]})";
        const Run run = play({"--windowed", "--size", "1280x720", "--script", script.string()}, data.path());
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0 || !run.report.is_object()) {
            state.SkipWithError("the run failed or wrote no report");
            return;
        }
        state.counters["draw_calls"] = number(run.report, "drawCallsPerFrame");
        state.counters["frame_median_ms"] = number(run.report, "frameTimeMedianMs");
        state.counters["frames"] = number(run.report, "frames");
    }
}
BENCHMARK(BM_GarageHall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
