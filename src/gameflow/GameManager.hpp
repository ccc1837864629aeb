#pragma once

#include "gamecore/Level.hpp"
#include "gamecore/LevelEvents.hpp"
#include "gameflow/AbstractType.hpp"
#include "gameflow/JobStation.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

#include <memory>
#include <optional>
#include <string>

namespace hb {

class GameCore;

// The state of the game flow, kept for the whole run so that what the menus set survives the scene
// change into the level: starts and ends levels, forwards the world's events to the game-type rules,
// runs the free-roam job flow and picks the next level or vehicle.
//
// It decides and announces: a win, a loss and the job's steps go out as the game core's events, and
// the UI, the sounds, the adverts, analytics and the truck react to them in the order of each event's
// steps. The level's state and the job live in the game core, where the truck and the HUD read them;
// the fields below name them.
class GameManager {
public:
    static constexpr const char* freeRoamLevelName = "Test drive";
    static constexpr const char* freeRoamScene = "StartingScene";

    // The run's game manager, in the game core.
    static GameManager& instance();

    GameManager();
    explicit GameManager(GameCore& core);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The free-roam level "Test drive" with the given vehicle, as the garage builds it.
    static std::shared_ptr<Level> freeRoamLevel(std::string vehicle);

    void awakeGame();
    // The current level; builds the free-roam level when none is set.
    Level& getCurrentLevel();
    // A catalogue level by index; an index outside the catalogue leaves none.
    void setCurrentLevel(int id);
    void setCurrentLevel(std::shared_ptr<Level> level);
    bool isTimeTrackerNeeded() const;

    // The world's events, handed to the game-type rules.
    void registerCheckpoint();
    void enterPositionEvent(const std::string& info);
    void timerFinished();

    void doWinAction();
    void doDeathAction(const std::string& reason);

    // Free-roam jobs.
    void enterJobPositionEvent(JobStation& jobPosition);
    bool startJob(const Job& job);
    void contractFailedEvent(const std::string& reason);
    void breakJob();

    void setToNextLevel();
    std::string getNextLevelName();

    // The rules of the current level, replaced at every level start; null before the first.
    std::unique_ptr<AbstractType> gameTypeHandler;

    bool& testDrive;
    std::shared_ptr<Level>& currentLevel;
    bool& isGameFinished;
    bool& isWin;
    std::string& failureReason;
    float& gameStartTime; // engine time at the level start
    float& timerTime;     // the level clock, seconds
    std::string& checkPointInfo;
    Vec3& goalPosition; // where the guide arrow points
    int defaultLevel = 0;
    std::string defaultCar = "Mack DM600";
    std::string& gameInfo;
    std::string& concreteScene; // world sections to stream, comma-separated
    Handle<JobStation> currentJobPosition;
    std::optional<Job>& currentJob;
    Vec3& jobDestinationPosition;
    bool& isJobStarted;

    // The handler, or the base rules while no level has started.
    AbstractType& rules();
    // The progress of a win: stars, experience, money and the passed flag stored.
    void recordWin(const LevelWon& won);

private:
    void returnTruckToNearestJobPosition();
    static bool truckTowsATrailer();
    void deliverJob(JobStation& jobPosition);
    LevelEvents& events();
};

} // namespace hb
