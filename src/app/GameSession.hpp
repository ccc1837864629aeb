#pragma once

#include "app/CommandLine.hpp"
#include "app/ExitCode.hpp"
#include "app/FrameStatistics.hpp"
#include "app/PhysicsStepTimer.hpp"
#include "app/RunReport.hpp"

#include <filesystem>
#include <memory>

namespace hb {
class AudioDevice;
class GameCore;
class InputSystem;
class PhysicsWorld;
class RenderSystem;
class SceneManager;
class Window;
class World;
namespace ui {
class DevOverlay;
class UiSystem;
} // namespace ui
} // namespace hb

namespace hb::app {

class AutopilotSystem;
class GameScenarioHost;
class ScenarioRunner;
class StoreCommitter;

// One run of the game: the world and every system it steps (input, scenes, physics, picture, UI,
// sound, analytics, the store), the level the command line asks for, and the loop that drives it,
// windowed or headless. Ends with the report.
class GameSession {
public:
    GameSession(const Options& options, std::filesystem::path dataDir, std::filesystem::path assets);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The process's exit code (ExitCode).
    int run();

private:
    bool openWindow();
    // A window the player sees opens where the last one closed; headless pictures keep their size.
    bool remembersWindow() const;
    void createSystems();
    // Loads the level the command line asks for; what stops it is printed and kept for the report.
    ExitCode startLevel();
    ExitCode refuse(ExitCode code, const std::string& why);
    // The run's exit code once the loop is over and the report written.
    ExitCode outcome(bool reportWritten) const;
    void runHeadless();
    void runWindowed();
    // Per frame, before it runs: the screenshot of --at, and whether the run is over.
    bool beforeFrame(double realTime);
    // One frame of the world, timed and its allocations counted.
    void runFrame(float deltaTime);
    RunReport report(double realTime) const;

    Options options_;
    std::filesystem::path dataDir_;
    std::filesystem::path assets_;
    // Everything the game keeps for the run; it outlives the world and every system.
    std::unique_ptr<GameCore> core_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<ScenarioRunner> scenario_;
    std::unique_ptr<GameScenarioHost> scenarioHost_;
    std::unique_ptr<AutopilotSystem> autopilot_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<ui::DevOverlay> overlay_;
    std::unique_ptr<StoreCommitter> storeCommitter_;
    PhysicsStepTimer physicsTimer_;
    FrameStatistics frameStats_;
    bool quit_ = false;
    bool screenshotTaken_ = false;
    bool screenshotWritten_ = false;
    std::string scenarioFileError_; // why the --script file cannot be used
    std::string startError_;        // why the run could not start, for the report
    double finishedAt_ = -1.0;      // real time the level ended, for the autopilot's run
    long frames_ = 0;
    double realTime_ = 0.0; // seconds since the loop began: wall clock, or frames in headless runs
};

} // namespace hb::app
