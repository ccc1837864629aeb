#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hb::app {

// What a run ends with, as the --report file tells it.
struct RunReport {
    struct Level {
        int id = 0;
        std::string name;
        std::string gameType;
    };

    std::string scene;
    std::vector<std::string> loadedScenes;
    std::optional<Level> level;
    bool finished = false;
    bool win = false;
    int stars = 0;
    std::string failureReason;
    int money = 0;
    int totalExperience = 0;
    double timerTime = 0.0;
    double gameTime = 0.0;
    double realTime = 0.0;
    long frames = 0;
    float timeScale = 1.0f;
    std::vector<std::string> activePanels;
    std::string vehicle;                    // the selected vehicle's name
    std::array<float, 3> vehiclePosition{}; // where the truck was last seen, world metres
    float vehicleSpeed = 0.0f;              // mph, as the drivetrain reports it
    std::vector<std::string> analytics;
    std::map<std::string, int, std::less<>> sounds; // sound file → times played
    long errors = 0;
    nlohmann::json store = nlohmann::json::object();
    std::string scenarioError; // empty unless the scenario stopped on a step
    std::string startError;    // empty unless the level could not start

    // What the frames cost on this machine (wall clock, so not the same from run to run).
    struct Performance {
        double frameTimeMedianMs = 0.0;
        double frameTimeP99Ms = 0.0;
        double physicsStepMedianMs = 0.0;
        double simulationStepMedianMs = 0.0;       // the simulation library's own share of the physics step
        double drawCallsPerFrame = 0.0;            // over the frames that drew a picture
        int mostDrawCalls = 0;                     // in one frame
        std::optional<double> allocationsPerFrame; // over the steady frames; none where not counted
        std::uint64_t steadyFrames = 0;            // after start-up, before the level ended
    };
    Performance performance;

    nlohmann::json toJson() const;
    // False (and an error logged) when the file cannot be written.
    bool write(const std::string& path) const;
};

} // namespace hb::app
