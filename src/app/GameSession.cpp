/*
 * Runs one game from opening the window to the exit code. run opens the window, creates the
 * systems and starts the level in that order, since the renderer is built on the window and the
 * scene loads into the world the systems have joined. One of two loops then alternates
 * beforeFrame, which decides whether to go on, with runFrame, which steps the world and records
 * its cost. Callbacks only set flags such as quit_ and screenshotWritten_, which beforeFrame and
 * outcome read later. In a headless run frames_ is the clock, so its length does not depend on the
 * machine's speed.
 */
#include "app/GameSession.hpp"

#include "app/AllocationCounter.hpp"
#include "app/AutopilotSystem.hpp"
#include "app/GameScenarioHost.hpp"
#include "app/LevelLauncher.hpp"
#include "app/PhysicsStepTimer.hpp"
#include "app/ScenarioRunner.hpp"
#include "app/StoreCommitter.hpp"
#include "app/WindowMemory.hpp"
#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics/CollisionLayers.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/ImageCache.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/ServiceSettings.hpp"
#include "platform/store/PreferenceJson.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "platform/ui/DevOverlay.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/PlayerModel.hpp"
#include "services/SoundEffects.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/MenuUI.hpp"

#include <chrono>
#include <cstdio>
#include <ranges>
#include <string_view>
#include <thread>

namespace hb::app {

namespace {
// 0.025 s, so 40 frames make one simulated second however long they take to compute.
constexpr float headlessFrameTime = 1.0f / 40.0f;
// After the level ends the run goes on a little, so that the report and a screenshot see the page.
constexpr double secondsAfterTheEnd = 3.0;
// Frames from this much game time on, until the level ends, are the steady part of a run.
constexpr double startUpSeconds = 2.0;

// Copies the layer names and the collision table from the project settings. With b going only up
// to a, each pair is visited once: for a = 2 the pairs are (2,0), (2,1) and (2,2).
CollisionLayers layersOf(const ProjectSettings& settings) {
    CollisionLayers layers;
    for (int a = 0; a < CollisionLayers::count; ++a) {
        layers.setName(a, settings.layerName(a));
        for (int b = 0; b <= a; ++b) {
            layers.setCollides(a, b, settings.layersCollide(a, b));
        }
    }
    return layers;
}
} // namespace

// Only the game core is made here. The window and the systems wait for run, so the destructor has
// to cope with members that are still null.
GameSession::GameSession(const Options& options, std::filesystem::path dataDir, std::filesystem::path assets)
    : options_(options)
    , dataDir_(std::move(dataDir))
    , assets_(std::move(assets))
    , core_(std::make_unique<GameCore>()) {}

GameSession::~GameSession() {
    // The scene objects go first, while every system they use still runs; then the systems, each
    // leaving the world it joined; then the world, and the window after everything that draws.
    if (world_) {
        for (Scene* scene : world_->scenes()) {
            world_->destroyScene(*scene);
        }
        // A copy of the list, so that destroying an object cannot disturb the loop over it.
        const std::vector<GameObject*> survivors = world_->persistentScene().rootObjects();
        for (GameObject* object : survivors) {
            world_->destroyImmediate(*object);
        }
        // The systems this session added; the scene manager and physics leave by themselves.
        for (FrameSystem* system : std::initializer_list<FrameSystem*>{
                 scenario_.get(), autopilot_.get(), input_.get(), render_.get(), ui_.get(),
                 storeCommitter_.get(), &AnalyticsService::current()}) {
            // Null stands for a system this run's options did not call for.
            if (system != nullptr) {
                world_->removeSystem(*system);
            }
        }
    }
    // scenario_ goes before scenarioHost_, which it was given by reference. render_ also goes
    // before the host, because its screenshot callbacks write into the host's list.
    storeCommitter_.reset();
    overlay_.reset();
    ui_.reset();
    render_.reset();
    physics_.reset();
    scenes_.reset();
    input_.reset();
    autopilot_.reset();
    scenario_.reset();
    scenarioHost_.reset();
    world_.reset();
    audio_.reset();
    window_.reset();
}

// Returns true as well when the run needs no window, so window_ can be null afterwards and later
// code tests it.
bool GameSession::openWindow() {
    // A headless run needs a drawing surface only for pictures or a scenario, and then gets an
    // offscreen one.
    const bool wanted = !options_.headless || !options_.screenshot.empty() || !options_.script.empty();
    if (!wanted) {
        return true;
    }
    Window::Settings settings;
    settings.offscreen = options_.headless;
    settings.gles = options_.gles;
    // The remembered placement is read first and the command line applied after it, so that a flag
    // wins over the last run.
    if (remembersWindow()) {
        settings = windowMemory::recall(PreferenceStore::current(), settings);
        settings.icon = assets_ / "icons/256x256.png";
        settings.appId = HB_APP_ID;
    }
    if (options_.windowSize) {
        settings.size = {options_.windowSize->width, options_.windowSize->height};
    }
    // Without a fullscreen, windowed or size flag the option is empty, and the recalled state
    // stays.
    settings.fullscreen = options_.fullscreen.value_or(settings.fullscreen);
    Window::OpenResult opened = Window::open(settings);
    if (!opened.window) {
        std::fprintf(stderr, "haulbound: cannot open a window with %s: %s\n",
                     options_.gles ? "OpenGL ES 3.0" : "OpenGL 3.3", opened.error.c_str());
        Log::error("no window: " + opened.error);
        return false;
    }
    window_ = std::move(opened.window);
    return true;
}

// Asked both before the window opens and after the run, so a headless run neither uses nor
// overwrites the player's window placement.
bool GameSession::remembersWindow() const {
    return !options_.headless;
}

void GameSession::createSystems() {
    world_ = std::make_unique<World>();
    audio_ = std::make_unique<AudioDevice>(options_.headless ? AudioOutput::None : AudioOutput::Speakers);
    if (options_.autopilot) {
        autopilot_ = std::make_unique<AutopilotSystem>();
    }
    input_ = std::make_unique<InputSystem>();
    if (!options_.script.empty()) {
        std::string error;
        // A scenario that fails to load leaves its reason in scenarioFileError_. The setup still
        // goes on with an empty one, and startLevel refuses the run afterwards, when there are
        // systems to write a report from.
        std::optional<Scenario> scenario = Scenario::load(options_.script, scenarioFileError_);
        if (!scenario) {
            scenario = Scenario{}; // the run stops before its first frame
        }
        // The renderer does not exist yet, so the host starts with null and gets the real pointer
        // further down, once the window branch is through.
        scenarioHost_ = std::make_unique<GameScenarioHost>(*input_, nullptr, [this] { quit_ = true; });
        // The scenario's clock counts frames and not wall time: after 80 frames it reads 2 s.
        scenario_ = std::make_unique<ScenarioRunner>(std::move(*scenario), *scenarioHost_, [this] {
            return static_cast<double>(frames_) * headlessFrameTime;
        });
        world_->addSystem(*scenario_);
    }
    if (autopilot_) {
        world_->addSystem(*autopilot_);
    }
    world_->addSystem(*input_);
    scenes_ = std::make_unique<SceneManager>(*world_, assets_);
    // PhysicsWorld joins the world by itself when constructed, so the two halves of the timer are
    // added directly before and after it to enclose its step.
    world_->addSystem(physicsTimer_.start());
    physics_ = std::make_unique<PhysicsWorld>(*world_, layersOf(scenes_->settings()));
    world_->addSystem(physicsTimer_.end());
    if (const nlohmann::json* bindings = scenes_->settings().section("keyBindings")) {
        input_->loadDefaultBindings(*bindings, (assets_ / "ProjectSettings.json").string() + ": keyBindings");
    }
    AssetFolder::set(assets_);
    ServiceSettings::setCurrent(ServiceSettings::load(assets_ / ServiceSettings::fileName));
    // Without a window render_ and ui_ stay null, which runFrame and the destructor allow for.
    if (window_) {
        input_->setScreenSize(window_->size(), window_->drawableSize());
        ImageCache::setFolder(dataDir_ / "cache");
        render_ = std::make_unique<RenderSystem>(*window_);
        render_->setScreenshotFolder(dataDir_);
        // A headless run does not draw each frame, which is why runFrame asks whether a picture
        // was drawn before it counts draw calls.
        render_->setDrawEveryFrame(!options_.headless);
        world_->addSystem(*render_);
        ui_ = std::make_unique<ui::UiSystem>(window_.get(), assets_);
        ui_->setDrawEveryFrame(!options_.headless);
        world_->addSystem(*ui_);
        if (!options_.headless) {
            overlay_ = std::make_unique<ui::DevOverlay>(dataDir_);
            ui_->setDevOverlay(overlay_.get());
            // An empty data folder is passed on as empty. Joining the file name to it would give a
            // relative path, and the file would be looked for in the working folder.
            input_->openDevices(dataDir_.empty() ? dataDir_ : dataDir_ / "gamecontrollerdb.txt");
        }
        window_->addEventListener([this](const SystemEvent& event) {
            // The overlay sees an event first, and one it handles does not reach the game's input.
            if (overlay_ && overlay_->handleEvent(event)) {
                return;
            }
            input_->handleEvent(event);
        });
    }
    if (scenarioHost_) {
        scenarioHost_->setRender(render_.get());
    }
    AnalyticsService::current().setDataDir(dataDir_);
    world_->addSystem(AnalyticsService::current());
    storeCommitter_ = std::make_unique<StoreCommitter>();
    world_->addSystem(*storeCommitter_);
}

// Returns the process exit code. A refused start still writes the report, so that startError_
// reaches whoever reads it, and the refusal's own code is returned whether or not that write
// succeeds.
int GameSession::run() {
    if (!openWindow()) {
        return static_cast<int>(ExitCode::CannotRunHere);
    }
    createSystems();
    PlayerModel::instance(); // the first run's settings and the install event
    if (const ExitCode refused = startLevel(); refused != ExitCode::Done) {
        if (!options_.report.empty()) {
            report(0.0).write(options_.report);
        }
        return static_cast<int>(refused);
    }
    const auto started = std::chrono::steady_clock::now();
    if (options_.headless) {
        runHeadless();
    } else {
        runWindowed();
    }
    // A headless run reports simulated time, so 400 frames read as 10 s on a fast or a slow
    // machine.
    const double realTime =
        options_.headless ? static_cast<double>(frames_) * headlessFrameTime
                          : std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Done before the report, because the report includes a dump of the store.
    if (window_ && remembersWindow()) {
        windowMemory::remember(PreferenceStore::current(), window_->placement());
    }
    // With no report asked for, the left side is already true and nothing is written.
    const bool reportWritten = options_.report.empty() || report(realTime).write(options_.report);
    return static_cast<int>(outcome(reportWritten));
}

// Gets the level ready to step, or refuses with the code that fits the failure. Done is the only
// result that lets run enter its loop.
ExitCode GameSession::startLevel() {
    if (!scenarioFileError_.empty()) {
        return refuse(ExitCode::ScenarioFile, scenarioFileError_);
    }
    // Has to come before the sections are prefetched, since their names are read from GameManager
    // once the launch is prepared. An empty name means there is nothing to load.
    const std::string scene = prepareLaunch(options_);
    if (scene.empty()) {
        return refuse(ExitCode::CommandLine, "nothing to start (see the error above)");
    }
    // The level's world sections load in its first frame; their files are parsed meanwhile.
    for (const auto section :
         std::views::split(std::string_view(GameManager::instance().concreteScene), ',')) {
        // The names stand in one string separated by commas, so "a,b" starts two prefetches.
        scenes_->prefetch(std::string_view(section.begin(), section.end()));
    }
    if (scenes_->loadSceneNow(scene) == nullptr) {
        return refuse(ExitCode::LevelCannotStart,
                      "the scene \"" + scene + "\" cannot be loaded (see the error above)");
    }
    // The menu has to leave here, because the check for a truck below would refuse it.
    if (scenes_->activeScene() != nullptr && scenes_->activeScene()->name() == "Menu") {
        return ExitCode::Done; // a level starts from its buttons
    }
    const GameScript* game = GameScript::instance();
    if (game == nullptr || !game->vehicle) {
        return refuse(ExitCode::LevelCannotStart, "the level has no truck to drive (see the error above)");
    }
    return ExitCode::Done;
}

// Keeps the reason for the report and hands the code back, so a caller can log, record and return
// in one statement.
ExitCode GameSession::refuse(ExitCode code, const std::string& why) {
    Log::error(why); // on stderr too
    startError_ = why;
    return code;
}

// The first failure found decides the code, so a failed scenario step outranks a report or picture
// that is missing as well.
ExitCode GameSession::outcome(bool reportWritten) const {
    if (scenario_ && scenario_->failed()) {
        return ExitCode::ScenarioStep;
    }
    if (!reportWritten) {
        std::fprintf(stderr, "haulbound: the report %s cannot be written\n", options_.report.c_str());
        return ExitCode::OutputNotWritten;
    }
    // screenshotTaken_ says the picture was requested and screenshotWritten_ that the file was
    // written. Together they tell a run that ended too early from a write that failed.
    if (!options_.screenshot.empty() && !screenshotWritten_) {
        std::fprintf(stderr, "haulbound: the screenshot %s was not written%s\n", options_.screenshot.c_str(),
                     screenshotTaken_ ? "" : " (the run ended before the time given with --at)");
        return ExitCode::OutputNotWritten;
    }
    if (scenarioHost_ && !scenarioHost_->unwrittenPictures().empty()) {
        for (const std::string& file : scenarioHost_->unwrittenPictures()) {
            std::fprintf(stderr, "haulbound: the scenario's screenshot %s was not written\n", file.c_str());
        }
        return ExitCode::OutputNotWritten;
    }
    return ExitCode::Done;
}

// Returns false when the run should stop. It also requests the screenshot, ahead of the stop
// tests, as soon as game time reaches the wanted moment.
bool GameSession::beforeFrame(double realTime) {
    if (!options_.screenshot.empty() && !screenshotTaken_ &&
        world_->time() >= options_.screenshotAt.value_or(0.0)) {
        // Set before the request, so that later frames do not ask again.
        screenshotTaken_ = true;
        if (render_) {
            render_->requestScreenshot(options_.screenshot,
                                       [this](bool written) { screenshotWritten_ = written; });
        }
    }
    // A headless run without a limit stops after 600 s of game time; for a windowed one the
    // default is too large to be reached.
    const double maxSeconds = options_.maxSeconds.value_or(options_.headless ? 600.0 : 1e12);
    // The last test ends a run whose game time lags or stands still. With a limit of 30 s it stops
    // at 30 * 4 + 60 = 180 s of real time, which is 7200 frames when headless.
    if (quit_ || world_->quitRequested() || world_->time() >= maxSeconds ||
        realTime >= maxSeconds * 4.0 + 60.0) {
        return false;
    }
    // An autopilot run ends a little after its level does; a scenario decides for itself.
    if (options_.autopilot && !scenario_ && GameManager::instance().isGameFinished) {
        // A negative value means the end has not been seen yet. The wait is measured in realTime,
        // so it runs out even if game time stops with the level; headless, 3 s is about 120
        // frames.
        if (finishedAt_ < 0.0) {
            finishedAt_ = realTime;
        }
        return realTime - finishedAt_ < secondsAfterTheEnd;
    }
    return true;
}

// Steps the world once and records what that took. The counter is read before and after the step,
// and the difference is this frame's allocations.
void GameSession::runFrame(float deltaTime) {
    const auto began = std::chrono::steady_clock::now();
    const std::uint64_t allocationsBefore = allocationCount();
    world_->frame(deltaTime);
    ++frames_;
    // Judged after the step, so the frame in which the level ends no longer counts as steady.
    const bool steady = world_->time() >= startUpSeconds && !GameManager::instance().isGameFinished;
    const std::uint64_t allocations = allocationCount() - allocationsBefore;
    // Stays empty for a frame without a picture. A 0 would be averaged in and pull the draw calls
    // per frame down.
    std::optional<int> drawCalls;
    if (render_ && render_->drawsThisFrame()) {
        drawCalls = render_->stats().drawCalls;
    }
    frameStats_.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
                    drawCalls, allocations, steady);
}

void GameSession::runHeadless() {
    // The time is worked out from the frame count each round and not summed up, so rounding errors
    // do not build up over a long run.
    while (beforeFrame(realTime_ = static_cast<double>(frames_) * headlessFrameTime)) {
        if (window_) {
            window_->pumpEvents();
        }
        runFrame(headlessFrameTime);
    }
}

// Steps the game by the wall time that has passed. Events are pumped first in each round, so the
// close request and the minimised state are up to date when they are tested.
void GameSession::runWindowed() {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    while (true) {
        window_->pumpEvents();
        const auto now = Clock::now();
        realTime_ = std::chrono::duration<double>(now - started).count();
        if (window_->closeRequested() || !beforeFrame(realTime_)) {
            break;
        }
        if (input_->minimised()) {
            // Nothing to show and nothing to step until the game is back in front.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Moves the starting point along, so that the time spent minimised does not arrive as
            // one huge step afterwards.
            last = Clock::now();
            continue;
        }
        runFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        // The wait counts from the start of the frame, so the work is part of the budget. At 60
        // frames per second that is 16666 µs, and a frame that took 5000 µs sleeps for the
        // remaining 11666. A frame that is already late does not sleep, and a rate of 0 or less
        // sets no cap.
        if (const int fps = world_->targetFrameRate(); fps > 0) {
            std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
        }
    }
}

// Gathers the state of the run without changing the level. It is also called after a refused
// start, so the world, the scenario, the menus and the current level are each tested before use.
RunReport GameSession::report(double realTime) const {
    RunReport summary;
    if (world_) {
        if (const Scene* active = world_->activeScene()) {
            summary.scene = active->name();
        }
        for (const Scene* scene : world_->scenes()) {
            summary.loadedScenes.push_back(scene->name());
        }
        summary.gameTime = world_->time();
        summary.timeScale = world_->timeScale();
    }
    GameManager& manager = GameManager::instance();
    if (manager.currentLevel) {
        const Level& level = *manager.currentLevel;
        summary.level = RunReport::Level{level.id(), level.name, level.gameType()};
        // Stars are reported only for a win, and only for a level whose id is not negative;
        // otherwise the field keeps its default.
        if (manager.isWin && level.id() >= 0) {
            summary.stars = level.getExperience();
        }
    }
    summary.finished = manager.isGameFinished;
    summary.win = manager.isWin;
    summary.failureReason = manager.failureReason;
    summary.money = PlayerModel::instance().money();
    summary.totalExperience = PlayerModel::instance().getTotalExperience();
    summary.timerTime = manager.timerTime;
    summary.realTime = realTime;
    summary.frames = frames_;
    // Lists only what is on screen: an empty handle is skipped, and so is a panel hidden by itself
    // or by a parent.
    const auto addShown = [&summary](const std::vector<Handle<GameObject>>& panels) {
        for (const Handle<GameObject>& panel : panels) {
            if (panel && panel->activeInHierarchy()) {
                summary.activePanels.push_back(panel->name());
            }
        }
    };
    if (GameMenuManager* menus = GameMenuManager::instance()) {
        addShown(menus->panels);
    }
    if (MenuUI* menu = MenuUI::instance()) {
        addShown(menu->pages);
    }
    for (const AnalyticsEvent& event : AnalyticsService::current().events()) {
        summary.analytics.push_back(event.name);
    }
    summary.sounds = SoundEffects::playCounts();
    summary.vehicle = Registry::getSelectedVehicle();
    summary.vehiclePosition = {Registry::telemetry().vehicleCurrentPosition.x,
                               Registry::telemetry().vehicleCurrentPosition.y,
                               Registry::telemetry().vehicleCurrentPosition.z};
    summary.vehicleSpeed = Registry::telemetry().vehicleSpeed;
    summary.errors = static_cast<long>(Log::errorCount());
    summary.store = preferencesToJson(PreferenceStore::current());
    if (scenario_) {
        summary.scenarioError = scenario_->error();
    }
    summary.startError = startError_;
    // The histograms hold seconds and the report gives milliseconds, so 0.0021 becomes 2.1. These
    // are wall-clock measurements even in a headless run, where realTime is simulated.
    constexpr double ms = 1000.0;
    summary.performance.frameTimeMedianMs = frameStats_.frameTimes().quantile(0.5) * ms;
    summary.performance.frameTimeP99Ms = frameStats_.frameTimes().quantile(0.99) * ms;
    summary.performance.physicsStepMedianMs = physicsTimer_.stepTimes().quantile(0.5) * ms;
    summary.performance.simulationStepMedianMs = physicsTimer_.simulationTimes().quantile(0.5) * ms;
    summary.performance.drawCallsPerFrame = frameStats_.drawCallsPerFrame();
    summary.performance.mostDrawCalls = frameStats_.mostDrawCalls();
    summary.performance.allocationsPerFrame = frameStats_.allocationsPerFrame();
    summary.performance.steadyFrames = frameStats_.steadyFrames();
    return summary;
}

} // namespace hb::app
