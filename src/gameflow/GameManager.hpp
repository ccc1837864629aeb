#pragma once

#include "gameflow/AbstractType.hpp"
#include "gameflow/Level.hpp"
#include "objectives/JobPositionScript.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

#include <memory>
#include <optional>
#include <string>

namespace hb {

// The state of the game flow, kept for the whole run so that what the menus set survives the scene
// change into the level: starts and ends levels, forwards the world's events to the game-type rules,
// runs the free-roam job flow and picks the next level or vehicle.
class GameManager {
public:
    static constexpr const char* freeRoamLevelName = "Test drive";
    static constexpr const char* freeRoamScene = "StartingScene";

    // The single instance, created on first use.
    static GameManager& instance();
    // Forgets the instance and the handler, as a new run of the application starts without them.
    static void releaseInstance();

    GameManager() = default;

    // The free-roam level "Test drive" with the given vehicle, as the garage builds it.
    static std::shared_ptr<Level> freeRoamLevel(std::string vehicle);

    void awakeGame();
    // The current level; builds the free-roam level when none is set.
    Level& getCurrentLevel();
    // A catalogue level by index; an index outside the catalogue leaves none.
    void setCurrentLevel(int id);
    void setCurrentLevel(std::shared_ptr<Level> level);
    bool isTimeTrackerNeeded() const;

    // The world's events, forwarded to the game-type rules.
    void registerCheckpoint();
    void enterPositionEvent(const std::string& info);
    void timerFinished();

    void doWinAction();
    void doDeathAction(const std::string& reason);

    // Free-roam jobs.
    void enterJobPositionEvent(JobPositionScript& jobPosition);
    bool startJob(const JobPositionScript::Job& job);
    void contractFailedEvent(const std::string& reason);
    void breakJob();

    void setToNextLevel();
    std::string getNextLevelName();

    // The rules of the current level, replaced at every level start.
    static std::unique_ptr<AbstractType> gameTypeHandler;

    bool testDrive = false;
    std::shared_ptr<Level> currentLevel;
    bool isGameFinished = false;
    bool isWin = false;
    std::string failureReason;
    float gameStartTime = 0; // engine time at the level start
    float timerTime = 0;     // the level clock, seconds
    std::string checkPointInfo;
    Vec3 goalPosition{0, 0, 0}; // where the guide arrow points
    int defaultLevel = 0;
    std::string defaultCar = "Mack DM600";
    std::string gameInfo;
    std::string concreteScene = "Mountains"; // world sections to stream, comma-separated
    Handle<JobPositionScript> currentJobPosition;
    std::optional<JobPositionScript::Job> currentJob;
    Vec3 jobDestinationPosition{0, 0, 0};
    bool isJobStarted = false;

private:
    // The handler, or the base rules while no level has started.
    static AbstractType& rules();
    void returnTruckToNearestJobPosition();
    void deliverJob(JobPositionScript& jobPosition);

    static std::unique_ptr<GameManager> _instance;
};

} // namespace hb
