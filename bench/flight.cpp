// The picture of a level as the player sees it, at 1280 x 720 on whatever GPU (or software rasteriser)
// the machine has: level 0 loaded as the game loads it (world sections, truck, HUD), then a fixed
// flight along its road with the truck carried ahead of the camera. Per frame, the time until the GPU
// has finished it; for the whole flight the median and 95th percentile of that, and the draw calls and
// triangles of everything that draws (world, sky, UI). Also the time from opening the window to the
// first frame that shows the world.
//
// `bench_flight --views DIR` instead writes screenshots of fixed views (the level start, a crest, the
// junction at the free-roam start, a track junction, the river, dusk) to compare pictures over time.
#include "app/LevelLauncher.hpp"
#include "gamecore/GameCore.hpp"
#include "objectives/AutopilotRoute.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/physics/CollisionLayers.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/GlDrawCounter.hpp"
#include "platform/render/ImageCache.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/PerformanceUtilScript.hpp"
#include "player/QualityManager.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using hb::Vec3;

constexpr float kFrameTime = 1.0f / 40.0f;
constexpr int kFlightFrames = 400;
constexpr float kEyeHeight = 4.0f;      // m over the road, as the follow camera
constexpr float kTruckAhead = 10.0f;    // m
constexpr float kLookAhead = 12.0f;     // m
constexpr float kStopBeforeEnd = 40.0f; // m: the truck never reaches the finish

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// CPU time of the whole process (every rasteriser thread) or of this thread alone: on a shared machine
// these vary less than the wall clock, and say how fast a quiet machine would draw.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

hb::CollisionLayers layersOf(const hb::ProjectSettings& settings) {
    hb::CollisionLayers layers;
    for (int a = 0; a < hb::CollisionLayers::count; ++a) {
        layers.setName(a, settings.layerName(a));
        for (int b = 0; b <= a; ++b) {
            layers.setCollides(a, b, settings.layersCollide(a, b));
        }
    }
    return layers;
}

// Level 0 running as in the game, headless in what it steps but drawing every frame.
class LevelRig {
public:
    explicit LevelRig(const std::filesystem::path& dataDir) {
        const auto started = Clock::now();
        hb::Window::Settings settings;
        settings.size = {1280, 720};
        settings.offscreen = true;
        settings.vsync = false;
        hb::Window::OpenResult opened = hb::Window::open(settings);
        if (!opened.window) {
            error = "no window: " + opened.error;
            return;
        }
        window_ = std::move(opened.window);
        std::filesystem::create_directories(dataDir);
        hb::PreferenceStore::setCurrent(hb::PreferenceStore::openInMemory());
        core_ = std::make_unique<hb::GameCore>();
        world_ = std::make_unique<hb::World>();
        audio_ = std::make_unique<hb::AudioDevice>(hb::AudioOutput::Silent);
        input_ = std::make_unique<hb::InputSystem>();
        world_->addSystem(*input_);
        const std::filesystem::path assets = std::filesystem::path(HB_SOURCE_DIR) / "assets";
        scenes_ = std::make_unique<hb::SceneManager>(*world_, assets);
        physics_ = std::make_unique<hb::PhysicsWorld>(*world_, layersOf(scenes_->settings()));
        hb::AssetFolder::set(assets);
        input_->setScreenSize(window_->size(), window_->drawableSize());
        hb::ImageCache::setFolder(dataDir / "cache");
        render_ = std::make_unique<hb::RenderSystem>(*window_);
        render_->setScreenshotFolder(dataDir);
        world_->addSystem(*render_);
        ui_ = std::make_unique<hb::ui::UiSystem>(window_.get(), assets);
        world_->addSystem(*ui_);
        hb::AnalyticsService::current().setDataDir(dataDir);
        world_->addSystem(hb::AnalyticsService::current());

        hb::app::Options options;
        options.level = 0;
        const std::string scene = hb::app::prepareLaunch(options);
        if (scene.empty() || scenes_->loadSceneNow(scene) == nullptr) {
            error = "level 0 does not load";
            return;
        }
        for (int frame = 0; frame < 200 && !worldShown(); ++frame) {
            world_->frame(kFrameTime);
        }
        if (!worldShown()) {
            error = "the world sections never loaded";
            return;
        }
        // The game picks its quality from the frame rate it measures, which fixed frames would fake: the
        // quality stays at the mode a game starts with, the one it keeps at its cap of 40 frames a second.
        if (auto* meter = world_->findObjectOfType<hb::PerformanceUtilScript>()) {
            meter->cancelInvoke();
        }
        hb::QualityManager::setQualitySettings(hb::QualityManager::defaultMode);
        world_->frame(kFrameTime); // the first frame that draws them
        render_->renderer().finish();
        startUpSeconds = seconds(Clock::now() - started);
    }

    ~LevelRig() {
        if (world_) {
            for (hb::Scene* scene : world_->scenes()) {
                world_->destroyScene(*scene);
            }
            for (hb::GameObject* object : world_->persistentScene().rootObjects()) {
                world_->destroyImmediate(*object);
            }
            for (hb::FrameSystem* system : std::initializer_list<hb::FrameSystem*>{
                     input_.get(), render_.get(), ui_.get(), &hb::AnalyticsService::current()}) {
                if (system != nullptr) {
                    world_->removeSystem(*system);
                }
            }
        }
        ui_.reset();
        render_.reset();
        physics_.reset();
        scenes_.reset();
        input_.reset();
        world_.reset();
        core_.reset();
        audio_.reset();
        window_.reset();
        hb::PreferenceStore::setCurrent(nullptr);
    }

    bool ready() const { return error.empty(); }
    hb::World& world() { return *world_; }
    hb::RenderSystem& render() { return *render_; }
    hb::PhysicsWorld& physics() { return *physics_; }

    // The road's line, from the active course's autopilot route.
    std::vector<Vec3> route() const {
        const auto* course = world_->findObjectOfType<hb::AutopilotRoute>();
        return course != nullptr ? course->points : std::vector<Vec3>{};
    }

    // The camera alone from now on: the follow camera lets go.
    hb::Transform& takeCamera() {
        hb::Camera* camera = hb::Camera::main();
        if (auto* follow = camera->gameObject().getComponent<hb::SmoothFollow>()) {
            follow->setEnabled(false);
        }
        return camera->transform();
    }

    hb::GameObject* truck() const { return world_->findWithTag("Player"); }

    void screenshot(const std::filesystem::path& file) {
        render_->requestScreenshot(file.string());
        world_->frame(kFrameTime);
    }

    std::string error;
    double startUpSeconds = 0.0;

private:
    bool worldShown() const {
        return world_->findScene("Mountains") != nullptr && world_->findScene("Bridges") != nullptr;
    }

    std::unique_ptr<hb::Window> window_;
    std::unique_ptr<hb::GameCore> core_;
    std::unique_ptr<hb::World> world_;
    std::unique_ptr<hb::AudioDevice> audio_;
    std::unique_ptr<hb::InputSystem> input_;
    std::unique_ptr<hb::SceneManager> scenes_;
    std::unique_ptr<hb::PhysicsWorld> physics_;
    std::unique_ptr<hb::RenderSystem> render_;
    std::unique_ptr<hb::ui::UiSystem> ui_;
};

// A polyline walked by distance.
class Path {
public:
    explicit Path(std::vector<Vec3> points)
        : points_(std::move(points)) {
        walked_.push_back(0.0f);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            walked_.push_back(walked_.back() + glm::distance(points_[i - 1], points_[i]));
        }
    }

    float length() const { return walked_.back(); }

    Vec3 at(float distance) const {
        const float s = std::clamp(distance, 0.0f, length());
        const auto after = std::upper_bound(walked_.begin(), walked_.end(), s);
        const std::size_t i =
            std::clamp<std::size_t>(static_cast<std::size_t>(after - walked_.begin()), 1, points_.size() - 1);
        const float span = walked_[i] - walked_[i - 1];
        return glm::mix(points_[i - 1], points_[i], span > 0.0f ? (s - walked_[i - 1]) / span : 0.0f);
    }

private:
    std::vector<Vec3> points_;
    std::vector<float> walked_;
};

std::filesystem::path dataFolder() {
    return std::filesystem::temp_directory_path() / ("hb_bench_flight_" + std::to_string(getuid()));
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct FrameCost {
    double seconds = 0.0;
    double processCpu = 0.0;
    double mainCpu = 0.0;
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
};

// One frame of the game, drawn to the end, and what it cost. Kept apart so that
// `valgrind --tool=callgrind --toggle-collect='*runMeasuredFrame*'` counts the flight's frames alone
// (with LP_NUM_THREADS=0 the software rasteriser's work too), a figure the load of a shared machine
// does not move.
[[gnu::noinline]] FrameCost runMeasuredFrame(LevelRig& rig, hb::GlDrawCounter& counter) {
    counter.reset();
    const auto started = Clock::now();
    const double processStarted = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double mainStarted = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    rig.world().frame(kFrameTime);
    rig.render().renderer().finish();
    FrameCost cost;
    cost.seconds = seconds(Clock::now() - started);
    cost.processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStarted;
    cost.mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStarted;
    cost.drawCalls = counter.drawCalls();
    cost.triangles = counter.triangles();
    return cost;
}

// First in the program, so that nothing of the game is made yet (fonts, meshes, shaders); the data
// folder keeps what the game caches there from earlier runs.
void BM_StartUpToTheFirstFrameOfTheWorld(benchmark::State& state) {
    hb::Log::setEcho(false);
    for (auto _ : state) {
        LevelRig rig(dataFolder());
        if (!rig.ready()) {
            state.SkipWithError(rig.error.c_str());
            return;
        }
        state.counters["start_up_ms"] = 1e3 * rig.startUpSeconds;
    }
}
BENCHMARK(BM_StartUpToTheFirstFrameOfTheWorld)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// At each quality mode the game picks from the frame rate: the default one first.
void BM_FlightAlongLevel0(benchmark::State& state) {
    hb::Log::setEcho(false);
    LevelRig rig(dataFolder());
    if (!rig.ready()) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    const auto mode = static_cast<hb::QualityManager::QualityMode>(state.range(0));
    hb::QualityManager::setQualitySettings(mode);
    state.SetLabel(hb::QualityManager::nameOf(mode));
    const Path road(rig.route());
    if (road.length() < kStopBeforeEnd + kTruckAhead) {
        state.SkipWithError("level 0 has no route to fly along");
        return;
    }
    hb::Transform& eye = rig.takeCamera();
    hb::GameObject* truck = rig.truck();
    if (truck != nullptr) {
        if (auto* body = truck->getComponent<hb::Rigidbody>()) {
            body->isKinematic = true;
        }
    }
    const float span = road.length() - kStopBeforeEnd - kTruckAhead;
    std::vector<double> frameSeconds;
    double processCpu = 0.0;
    double mainCpu = 0.0;
    std::int64_t drawCalls = 0;
    std::int64_t mostDrawCalls = 0;
    std::int64_t triangles = 0;
    for (auto _ : state) {
        frameSeconds.clear();
        drawCalls = mostDrawCalls = triangles = 0;
        hb::GlDrawCounter counter;
        for (int frame = 0; frame < kFlightFrames; ++frame) {
            const float s = span * static_cast<float>(frame) / static_cast<float>(kFlightFrames - 1);
            const Vec3 truckAt = road.at(s + kTruckAhead);
            if (truck != nullptr) {
                const Vec3 heading = road.at(s + kTruckAhead + 2.0f) - road.at(s + kTruckAhead - 2.0f);
                truck->transform().setPositionAndRotation(
                    truckAt + Vec3(0.0f, 0.3f, 0.0f), hb::math::lookRotation({heading.x, 0.0f, heading.z}));
            }
            eye.setPosition(road.at(s) + Vec3(0.0f, kEyeHeight, 0.0f));
            eye.lookAt(road.at(s + kLookAhead) + Vec3(0.0f, 1.5f, 0.0f));
            const FrameCost cost = runMeasuredFrame(rig, counter);
            frameSeconds.push_back(cost.seconds);
            processCpu += cost.processCpu;
            mainCpu += cost.mainCpu;
            drawCalls += cost.drawCalls;
            mostDrawCalls = std::max(mostDrawCalls, cost.drawCalls);
            triangles += cost.triangles;
        }
    }
    const double frames = static_cast<double>(frameSeconds.size());
    const double median = percentile(frameSeconds, 0.5);
    state.counters["frame_ms_median"] = 1e3 * median;
    state.counters["frame_ms_p95"] = 1e3 * percentile(frameSeconds, 0.95);
    state.counters["fps_median"] = 1.0 / median;
    state.counters["cpu_ms"] = 1e3 * processCpu / frames;
    state.counters["main_cpu_ms"] = 1e3 * mainCpu / frames;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["draw_calls_max"] = static_cast<double>(mostDrawCalls);
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
}
BENCHMARK(BM_FlightAlongLevel0)
    ->Arg(static_cast<int>(hb::QualityManager::defaultMode))
    ->Arg(static_cast<int>(hb::QualityManager::QualityMode::LOW))
    ->Arg(static_cast<int>(hb::QualityManager::QualityMode::NORMAL))
    ->Arg(static_cast<int>(hb::QualityManager::QualityMode::VERY_HIGH))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// A fixed view: the eye and the point looked at, each given over the ground at (x, z).
struct View {
    const char* name;
    float eyeX, eyeZ, eyeHeight;
    float targetX, targetZ, targetHeight;
};

constexpr View kViews[] = {
    {"crest", -114.6f, 319.7f, 2.5f, -194.0f, 328.1f, 1.0f},
    {"junction", -148.8f, -346.8f, 3.0f, -180.6f, -344.1f, 0.0f},
    {"track-junction", 45.0f, -352.0f, 3.0f, -25.0f, -325.0f, 0.0f},
    {"river", 330.0f, -109.0f, 2.5f, 366.7f, -151.0f, 3.0f},
};

float groundAt(hb::PhysicsWorld& physics, float x, float z) {
    hb::RaycastHit hit;
    const hb::LayerMask ground = physics.layers().mask({"Terrain", "Asphalt"});
    return physics.raycast({x, 300.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 600.0f, ground) ? hit.point.y : 0.0f;
}

// Evening light: the sun low in the west, the sky and the haze warm, the shadows long.
void makeDusk() {
    for (hb::Light* light : hb::EnabledComponents<hb::Light>::all()) {
        if (light->lightType == hb::Light::Type::Directional) {
            light->transform().setRotation(hb::math::euler(7.0f, 75.0f, 0.0f));
            light->color = {1.0f, 0.62f, 0.36f, 1.0f};
            light->intensity = 0.85f;
        }
    }
    if (hb::RenderSettings* look = hb::RenderSettings::active()) {
        look->ambientLight = {0.27f, 0.24f, 0.3f, 1.0f};
        look->skyZenith = {0.24f, 0.3f, 0.52f, 1.0f};
        look->skyHorizon = {0.96f, 0.62f, 0.42f, 1.0f};
        look->fogColor = {0.78f, 0.56f, 0.48f, 1.0f};
    }
}

int writeViews(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    LevelRig rig(dataFolder());
    if (!rig.ready()) {
        std::fprintf(stderr, "bench_flight: %s\n", rig.error.c_str());
        return 1;
    }
    for (int frame = 0; frame < 120; ++frame) {
        rig.world().frame(kFrameTime);
    }
    rig.screenshot(folder / "start.png");
    hb::Transform& eye = rig.takeCamera();
    const Vec3 startPosition = eye.position();
    const hb::Quat startRotation = eye.rotation();
    for (const View& view : kViews) {
        eye.setPosition(
            {view.eyeX, groundAt(rig.physics(), view.eyeX, view.eyeZ) + view.eyeHeight, view.eyeZ});
        eye.lookAt({view.targetX, groundAt(rig.physics(), view.targetX, view.targetZ) + view.targetHeight,
                    view.targetZ});
        rig.world().frame(kFrameTime);
        rig.screenshot(folder / (std::string(view.name) + ".png"));
    }
    eye.setPositionAndRotation(startPosition, startRotation);
    makeDusk();
    rig.world().frame(kFrameTime);
    rig.screenshot(folder / "dusk.png");
    std::printf("views written to %s\n", folder.string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--views") == 0) {
            return writeViews(argv[i + 1]);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
