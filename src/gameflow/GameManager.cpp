/*
 * Drives a level from start to end over state that lives in the game core and is reached through
 * reference fields. awakeGame resets that state, picks the handler and announces the start. World
 * reports then go out as events whose rules step calls the handler, which answers with
 * doWinAction, doDeathAction or contractFailedEvent. These change the state and publish the
 * outcome, and recordWin runs as a reaction to the win. Checkpoint registration is the exception:
 * it reaches the handler directly.
 */
#include "gameflow/GameManager.hpp"

#include "gamecore/GameCore.hpp"
#include "gamecore/Levels.hpp"
#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/CheckPointsType.hpp"
#include "gameflow/ContractType.hpp"
#include "gameflow/FreeType.hpp"
#include "gameflow/GameScript.hpp"
#include "gameflow/OffroadType.hpp"
#include "gameflow/RacingType.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "player/PlayerModel.hpp"
#include "vehicle/TrailerController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hb {

namespace {

constexpr const char* freeGameType = "free";
constexpr int levelStartFrameRate = 40;

// The comparison is exact and case-sensitive. An unknown type gives null, on which awakeGame keeps
// the handler it had.
std::unique_ptr<AbstractType> createGameTypeHandler(const std::string& gameType) {
    if (gameType == "offroad") {
        return std::make_unique<OffroadType>();
    }
    if (gameType == "racing") {
        return std::make_unique<RacingType>();
    }
    if (gameType == "checkpoints") {
        return std::make_unique<CheckPointsType>();
    }
    if (gameType == "contract") {
        return std::make_unique<ContractType>();
    }
    if (gameType == freeGameType) {
        return std::make_unique<FreeType>();
    }
    return nullptr;
}

void showJobHint(const std::string& text, Color colour) {
    // Without a game script or a hint line the hint is dropped, so job checks can run outside a
    // level scene.
    GameScript* script = GameScript::instance();
    if (script != nullptr && script->hintText) {
        script->hintText->setHint(text, colour);
    }
}

void logExperience(int totalExperience, int levelExperience, int stars) {
    Log::info("<color=yellow> Total exp " + std::to_string(totalExperience) + "</color>");
    Log::info("<color=yellow> Curr level exp " + std::to_string(levelExperience) + "</color>");
    Log::info("<color=yellow> achievedExperience " + std::to_string(stars) + "</color>");
}

// The reward share as whole money, the fraction dropped; a product beyond the range of money stops
// at its end rather than wrapping.
int wholeMoney(int reward, float multiplier) {
    // A reward of 999 at 0.5 is 499.5 and pays 499.
    const double money = std::trunc(static_cast<float>(reward) * multiplier);
    // NaN passes through clamp unchanged, and converting it to int would be undefined.
    if (std::isnan(money)) {
        return 0;
    }
    return static_cast<int>(std::clamp(money, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The vehicle after the selected one in the catalogue; null after the last or for an unknown name.
const Vehicle* vehicleAfterSelected() {
    // Relies on the id being the catalogue position: Mack DM600 has id 6, so position 7 gives Man
    // TGA Mixer, and id 13 asks for position 14 and gets null.
    const Vehicles& vehicles = Vehicles::instance();
    const Vehicle* selected = vehicles.getByName(Registry::getSelectedVehicle());
    return selected != nullptr ? vehicles.getByIndex(selected->id + 1) : nullptr;
}

// A free-roam level ends the run of playable levels just as a missing one does.
bool isPlayable(const std::shared_ptr<Level>& next) {
    return next && next->gameType() != freeGameType;
}

} // namespace

GameManager& GameManager::instance() {
    return GameCore::current().get<GameManager>();
}

GameManager::GameManager()
    : GameManager(GameCore::current()) {}

// The fields are bound to the core's own variables, so writing one changes what the truck and the
// HUD read. The core must outlive the manager.
GameManager::GameManager(GameCore& core)
    : testDrive(core.level.testDrive)
    , currentLevel(core.level.currentLevel)
    , isGameFinished(core.level.isGameFinished)
    , isWin(core.level.isWin)
    , failureReason(core.level.failureReason)
    , gameStartTime(core.level.gameStartTime)
    , timerTime(core.level.timerTime)
    , checkPointInfo(core.level.checkPointInfo)
    , goalPosition(core.level.goalPosition)
    , gameInfo(core.level.gameInfo)
    , concreteScene(core.level.concreteScene)
    , currentJob(core.job.currentJob)
    , jobDestinationPosition(core.job.jobDestinationPosition)
    , isJobStarted(core.job.isJobStarted) {}

LevelEvents& GameManager::events() {
    return GameCore::current().events;
}

AbstractType& GameManager::rules() {
    // Reports arriving before the first level start land here and do nothing; stars are then 3 and
    // the reward multiplier 1.
    static AbstractType baseRules;
    return gameTypeHandler ? *gameTypeHandler : baseRules;
}

void GameManager::awakeGame() {
    Time::setTargetFrameRate(levelStartFrameRate);
    // Must come before the level is read, since getCurrentLevel may build a free-roam level from
    // the stored selection.
    if (Registry::getSelectedVehicle().empty()) {
        Registry::setSelectedVehicle(defaultCar);
    }
    // Wins, losses and deliveries pause time, and that must not carry over into the new level.
    Time::setTimeScale(1);
    isGameFinished = false;
    isWin = false;
    failureReason = "";
    // Cleared before gameStart, which may already write the first text, such as "0/5" in a
    // checkpoints level.
    checkPointInfo = "";
    gameInfo = "";
    // A failure in here is logged and goes no further; the flags and texts above have been reset
    // by then.
    try {
        Level& level = getCurrentLevel();
        timerTime = level.gameTimeLimit;
        gameStartTime = static_cast<float>(Time::time());
        if (std::unique_ptr<AbstractType> handler = createGameTypeHandler(level.gameType())) {
            // Installed before gameStart is called, so that rules() already answers with the new
            // handler while it starts.
            gameTypeHandler = std::move(handler);
            gameTypeHandler->gameStart();
        }
        // A level without a vehicle keeps the selection rather than storing "" over it.
        if (!level.vehicle.empty()) {
            Registry::setSelectedVehicle(level.vehicle);
        }
        // The start reaches analytics and the music through the event, whose last step pauses the music.
        const std::string vehicle = Registry::getSelectedVehicle();
        events().publish(LevelStarted{level, vehicle});
    } catch (const std::exception& e) {
        Log::error(std::string("awake game failed ") + e.what());
    }
}

std::shared_ptr<Level> GameManager::freeRoamLevel(std::string vehicle) {
    auto level = std::make_shared<Level>(freeRoamLevelName, Level::GameType::Free, freeRoamScene);
    level->itemIndex = -1;
    level->vehicle = std::move(vehicle);
    return level;
}

Level& GameManager::getCurrentLevel() {
    // The built level is stored, so later calls return the same object. The reference lasts only
    // as long as something still holds that level.
    if (!currentLevel) {
        currentLevel = freeRoamLevel(Registry::getSelectedVehicle());
    }
    return *currentLevel;
}

void GameManager::setCurrentLevel(int id) {
    // An unknown id is no error: the next getCurrentLevel call finds none and falls back to free
    // roam.
    currentLevel = Levels::instance().getByIndex(id);
}

void GameManager::setCurrentLevel(std::shared_ptr<Level> level) {
    currentLevel = std::move(level);
}

bool GameManager::isTimeTrackerNeeded() const {
    // Reads the field instead of calling getCurrentLevel, so that merely asking does not create a
    // free-roam level. Either time being set is enough.
    return currentLevel && (currentLevel->gameTimeLimit != 0 || currentLevel->goodFinishTime != 0);
}

void GameManager::registerCheckpoint() {
    // Goes to the handler directly, so the total has grown by the time this returns.
    rules().registerCheckpoint();
}

void GameManager::enterPositionEvent(const std::string& info) {
    // Only the two known texts become events; others are dropped here.
    if (info == AbstractType::checkpointEvent) {
        events().publish(CheckpointPassed{});
    } else if (info == AbstractType::finishEvent) {
        events().publish(FinishReached{});
    }
}

void GameManager::timerFinished() {
    events().publish(TimeUp{});
}

void GameManager::doWinAction() {
    // Stops repeated win reports, such as a second finish event, so that one win is announced
    // once.
    if (isGameFinished && isWin) {
        return;
    }
    isGameFinished = true;
    isWin = true;
    // A running job is dropped without a failure event before the win goes out.
    breakJob();
    // Stars are taken before the event is published, so the reactions share one result.
    const int stars = rules().calculateLevelStars();
    Level& level = getCurrentLevel();
    logExperience(PlayerModel::instance().getTotalExperience(), level.getExperience(), stars);
    // The advert, the win page, the progress (recordWin), time stopped, the truck muted, the sound.
    events().publish(LevelWon{stars, level.price, level.isPassed()});
}

// The replay flag was read before publishing, so it tells whether the level had been passed before
// this win. It cannot be read from the level again once setPassed has run.
void GameManager::recordWin(const LevelWon& won) {
    Level& level = getCurrentLevel();
    PlayerModel& player = PlayerModel::instance();
    if (won.replay) {
        Log::info("<color=red> --------------------------------------------- </color>");
        logExperience(player.getTotalExperience(), level.getExperience(), won.stars);
        // Swaps the level's old stars for the new ones, so a replay does not count twice: a total
        // of 50 with 2 old and 3 new stars becomes 51. It must run before setExperience overwrites
        // the old value. A replay pays no money.
        player.setTotalExperience(won.stars + player.getTotalExperience() - level.getExperience());
        level.setExperience(won.stars);
    } else {
        // The first pass pays the price and adds the stars in full, as there are no earlier ones
        // to take off.
        player.earnMoney(won.price);
        level.setExperience(won.stars);
        player.setTotalExperience(won.stars + player.getTotalExperience());
        level.setPassed(true);
    }
}

void GameManager::doDeathAction(const std::string& reason) {
    // A finished level, won or lost, cannot be lost again, so the first reason stands.
    if (isGameFinished) {
        return;
    }
    failureReason = reason;
    isGameFinished = true;
    // Read before publishing, so the reactions cannot change the answer.
    const bool freeRoam = getCurrentLevel().gameType() == freeGameType;
    // Analytics, the advert, the death page, time stopped, the truck muted, the sound.
    events().publish(LevelLost{reason});
    // Comes after the event, unlike in a win, so the reactions to a loss still find the job.
    breakJob();
    // A lost test drive leaves the truck where it is.
    if (freeRoam && !testDrive) {
        returnTruckToNearestJobPosition();
    }
}

void GameManager::returnTruckToNearestJobPosition() {
    GameScript* script = GameScript::instance();
    if (script == nullptr || !script->vehicle) {
        return;
    }
    Transform& truck = script->vehicle->transform();
    const Vec3 truckPosition = truck.position();
    const Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Plain search for the station whose respawn point is closest in a straight line; of two
    // equally far, the earlier one is kept.
    for (const Handle<JobStation>& station : script->jobPositions) {
        if (!station) {
            // A handle may no longer point to a station, and such entries are skipped.
            continue;
        }
        const Transform& point = station->respawnPoint();
        const float distance = glm::distance(point.position(), truckPosition);
        // The null test accepts the first usable station whatever its distance, so one is found
        // even if no distance compares as smaller.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &point;
            nearestDistance = distance;
        }
    }
    // A free-roam scene without stations has nowhere to put the truck; it stays where it was lost.
    if (nearest == nullptr) {
        return;
    }
    truck.setPositionAndRotation(nearest->position(), nearest->rotation());
    script->vehicle->setActive(false);
    // Saved after the move, so the script sees the station's pose and not the place of the loss.
    script->saveVehiclePositionAndDirection();
}

// A station plays one of two parts: with no job running it becomes the current position and opens
// the job panel, and with one running it can only be the destination. Other stations are then
// ignored.
void GameManager::enterJobPositionEvent(JobStation& jobPosition) {
    if (!isJobStarted) {
        currentJobPosition = jobPosition;
        if (GameScript* script = GameScript::instance()) {
            script->showEntaerJobPanel(-1);
        }
        return;
    }
    // Stations are matched by object name, so two sharing a name count as the same place. A job
    // without a destination is never delivered here.
    if (currentJob && currentJob->destination &&
        jobPosition.gameObject().name() == currentJob->destination->name()) {
        deliverJob(jobPosition);
    }
}

// Needs currentJob to be set, which the caller has checked. The job stays stored afterwards;
// isJobStarted alone says that it is no longer running.
void GameManager::deliverJob(JobStation& jobPosition) {
    isJobStarted = false;
    // Taken before the truck unloads, which would report a share of its own.
    const float multiplier = rules().calculateContractRewardMultiplier();
    // A reward of 1000 with 75 percent of the cargo left pays 750.
    const int money = wholeMoney(currentJob->reward, multiplier);
    // Paid before the event, so the reactions already see the new balance.
    PlayerModel::instance().earnMoney(money);
    jobDestinationPosition = Vec3{0, 0, 0};
    currentJobPosition = jobPosition;
    // Time stopped, the truck muted and unloaded, the station's panel, the sound, the hint line cleared,
    // analytics, the advert and the rating prompt.
    events().publish(JobDelivered{money});
}

// A missing script or truck controller counts as no trailer.
bool GameManager::truckTowsATrailer() {
    const GameScript* script = GameScript::instance();
    const TruckController* truck = script != nullptr ? script->currentVehicleController.get() : nullptr;
    return truck != nullptr && truck->hasTrailer;
}

bool GameManager::startJob(const Job& job) {
    // The menu closes whatever the outcome, for a refusal too.
    if (GameScript* script = GameScript::instance()) {
        script->closeTakeAJobMenu();
    }
    // The trailer is checked before the cost is taken, so that a job refused for a broken trailer
    // costs nothing.
    if (TrailerController::trailerBroken()) {
        showJobHint("No Trailer!, Restart and try again", Color::red());
        return false;
    }
    if (job.needsTrailer && !truckTowsATrailer()) {
        showJobHint("This job needs a trailer!", Color::red());
        return false;
    }
    // The last check, because it takes the money: once it succeeds nothing below can refuse the
    // job.
    if (!PlayerModel::instance().spendMoney(job.cost)) {
        showJobHint("No Money!", Color::red());
        return false;
    }
    // The job is copied and the state set before the event, so that the reactions find the job
    // running.
    currentJob = job;
    isJobStarted = true;
    // A job without a destination points the guide at the origin.
    jobDestinationPosition = job.destination ? job.destination->transform().position() : Vec3{0, 0, 0};
    goalPosition = jobDestinationPosition;
    // The truck loads the cargo, analytics hears of it, the hint line says so.
    events().publish(JobTaken{job.itemId});
    return true;
}

void GameManager::contractFailedEvent(const std::string& reason) {
    // In a test drive the report is ignored and the job state stays as it is.
    if (testDrive) {
        return;
    }
    // The job itself stays stored, and its cost is not given back here. The state changes before
    // the event, so the reactions find no job running.
    isJobStarted = false;
    jobDestinationPosition = Vec3{0, 0, 0};
    currentJobPosition.reset();
    // The truck unloads, the sound, the hint lines.
    events().publish(JobFailed{reason});
}

// Clears the job without an event, for use where the end of the level is itself announced. Calling
// it with no job does no harm.
void GameManager::breakJob() {
    currentJobPosition.reset();
    currentJob.reset();
    isJobStarted = false;
    jobDestinationPosition = Vec3{0, 0, 0};
}

void GameManager::setToNextLevel() {
    Levels& levels = Levels::instance();
    std::shared_ptr<Level> next = levels.getByIndex(getCurrentLevel().id() + 1);
    // After the last playable level, play goes on with the next vehicle at the first level.
    if (!isPlayable(next)) {
        const Vehicle* nextVehicle = vehicleAfterSelected();
        next = levels.getByIndex(0);
        // An empty catalogue has no first level to go back to.
        if (nextVehicle == nullptr || !next) {
            // Returns before anything is written, so the level and the selection both stay as they
            // were.
            return;
        }
        Registry::setSelectedVehicle(nextVehicle->name);
    }
    // Copied before next is moved from, since the pointer is null afterwards.
    concreteScene = next->concreteScene;
    currentLevel = std::move(next);
}

std::string GameManager::getNextLevelName() {
    const int id = getCurrentLevel().id();
    if (isPlayable(Levels::instance().getByIndex(id + 1))) {
        // Ids count from 0 and shown numbers from 1, so after id 4 the next level is id 5, shown
        // as "Level 6".
        return Registry::getSelectedVehicle() + " - Level " + std::to_string(id + 2);
    }
    const Vehicle* nextVehicle = vehicleAfterSelected();
    // The next vehicle is named only when the total experience reaches its threshold: after Mack
    // DM600, 99 names Man TGA Mixer and 98 gives an empty text.
    if (nextVehicle != nullptr &&
        PlayerModel::instance().getTotalExperience() >= nextVehicle->minStarsToUnlock) {
        return nextVehicle->name + " - Level 1";
    }
    return "";
}

} // namespace hb
