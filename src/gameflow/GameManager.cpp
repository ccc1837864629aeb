#include "gameflow/GameManager.hpp"

#include "gameflow/CheckPointsType.hpp"
#include "gameflow/ContractType.hpp"
#include "gameflow/FreeType.hpp"
#include "gameflow/GameScript.hpp"
#include "gameflow/Levels.hpp"
#include "gameflow/OffroadType.hpp"
#include "gameflow/RacingType.hpp"
#include "gameflow/TimerUtil.hpp"
#include "gameflow/WinPage.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "player/PlayerModel.hpp"
#include "player/Registry.hpp"
#include "services/MusicScript.hpp"
#include "services/NativeController.hpp"
#include "services/RateUsUtil.hpp"
#include "services/SoundEffects.hpp"
#include "ui/GameMenuManager.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/Vehicles.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hb {

namespace {

constexpr const char* freeGameType = "free";
constexpr int levelStartFrameRate = 40;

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

void muteTruck() {
    if (GameScript* script = GameScript::instance()) {
        script->muteVehicleAudio(true);
    }
}

TruckController* truckController() {
    GameScript* script = GameScript::instance();
    return script != nullptr ? script->currentVehicleController.get() : nullptr;
}

void deleteTruckCargo() {
    if (TruckController* truck = truckController()) {
        truck->deleteCurrentItems();
    }
}

enum class Sound { Win, Death };

void play(Sound sound) {
    if (SoundEffects* effects = SoundEffects::instance()) {
        effects->playSound(sound == Sound::Win ? effects->winSound : effects->deathSound);
    }
}

void showJobHint(const std::string& text, Color colour) {
    GameScript* script = GameScript::instance();
    if (script != nullptr && script->hintText) {
        script->hintText->setHint(text, colour);
    }
}

void clearLevelHintLine() {
    GameScript* script = GameScript::instance();
    if (script != nullptr && script->levelHintMessage) {
        script->levelHintMessage->text.clear();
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
    const double money = std::trunc(static_cast<float>(reward) * multiplier);
    if (std::isnan(money)) {
        return 0;
    }
    return static_cast<int>(std::clamp(money, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The vehicle after the selected one in the catalogue; null after the last or for an unknown name.
const Vehicle* vehicleAfterSelected() {
    const Vehicles& vehicles = Vehicles::instance();
    const Vehicle* selected = vehicles.getByName(Registry::getSelectedVehicle());
    return selected != nullptr ? vehicles.getByIndex(selected->id + 1) : nullptr;
}

bool isPlayable(const std::shared_ptr<Level>& next) {
    return next && next->gameType() != freeGameType;
}

} // namespace

std::unique_ptr<GameManager> GameManager::_instance;
std::unique_ptr<AbstractType> GameManager::gameTypeHandler;

GameManager& GameManager::instance() {
    if (!_instance) {
        _instance = std::make_unique<GameManager>();
    }
    return *_instance;
}

void GameManager::releaseInstance() {
    _instance.reset();
    gameTypeHandler.reset();
}

AbstractType& GameManager::rules() {
    static AbstractType baseRules;
    return gameTypeHandler ? *gameTypeHandler : baseRules;
}

void GameManager::awakeGame() {
    Time::setTargetFrameRate(levelStartFrameRate);
    if (Registry::getSelectedVehicle().empty()) {
        Registry::setSelectedVehicle(defaultCar);
    }
    Time::setTimeScale(1);
    isGameFinished = false;
    isWin = false;
    failureReason = "";
    checkPointInfo = "";
    gameInfo = "";
    try {
        Level& level = getCurrentLevel();
        timerTime = level.gameTimeLimit;
        gameStartTime = static_cast<float>(Time::time());
        if (std::unique_ptr<AbstractType> handler = createGameTypeHandler(level.gameType())) {
            gameTypeHandler = std::move(handler);
            gameTypeHandler->gameStart();
        }
        // A level without a vehicle keeps the selection rather than storing "" over it.
        if (!level.vehicle.empty()) {
            Registry::setSelectedVehicle(level.vehicle);
        }
        if (level.gameType() != freeGameType) {
            NativeController::trackEvent("Level Start " + Registry::getSelectedVehicle() + " " +
                                         std::to_string(level.id()));
        }
    } catch (const std::exception& e) {
        Log::error(std::string("awake game failed ") + e.what());
    }
    MusicScript::pause();
}

std::shared_ptr<Level> GameManager::freeRoamLevel(std::string vehicle) {
    auto level = std::make_shared<Level>(freeRoamLevelName, Level::GameType::Free, freeRoamScene);
    level->itemIndex = -1;
    level->vehicle = std::move(vehicle);
    return level;
}

Level& GameManager::getCurrentLevel() {
    if (!currentLevel) {
        currentLevel = freeRoamLevel(Registry::getSelectedVehicle());
    }
    return *currentLevel;
}

void GameManager::setCurrentLevel(int id) {
    currentLevel = Levels::instance().getByIndex(id);
}

void GameManager::setCurrentLevel(std::shared_ptr<Level> level) {
    currentLevel = std::move(level);
}

bool GameManager::isTimeTrackerNeeded() const {
    return currentLevel && (currentLevel->gameTimeLimit != 0 || currentLevel->goodFinishTime != 0);
}

void GameManager::registerCheckpoint() {
    rules().registerCheckpoint();
}

void GameManager::enterPositionEvent(const std::string& info) {
    rules().enterPositionEvent(info);
}

void GameManager::timerFinished() {
    rules().timerFinished();
}

void GameManager::doWinAction() {
    if (isGameFinished && isWin) {
        return;
    }
    isGameFinished = true;
    isWin = true;
    breakJob();
    const int stars = rules().calculateLevelStars();
    Level& level = getCurrentLevel();
    PlayerModel& player = PlayerModel::instance();
    logExperience(player.getTotalExperience(), level.getExperience(), stars);
    WinPage winPage = WinPage::find();
    NativeController::showInterstitial();
    GameMenuManager::OpenPanel("WinPage");
    if (level.isPassed()) {
        winPage.showRewardRows(false);
        winPage.setMessage("Good job, you have done it one more time!");
        Log::info("<color=red> --------------------------------------------- </color>");
        logExperience(player.getTotalExperience(), level.getExperience(), stars);
        player.setTotalExperience(stars + player.getTotalExperience() - level.getExperience());
        level.setExperience(stars);
    } else {
        winPage.showRewardRows(true);
        player.earnMoney(level.price);
        level.setExperience(stars);
        player.setTotalExperience(stars + player.getTotalExperience());
        winPage.setRewards(level.price, stars);
        winPage.setMessage("");
        level.setPassed(true);
    }
    TimerUtil::pause();
    muteTruck();
    play(Sound::Win);
}

void GameManager::doDeathAction(const std::string& reason) {
    if (isGameFinished) {
        return;
    }
    failureReason = reason;
    isGameFinished = true;
    Level& level = getCurrentLevel();
    const bool freeRoam = level.gameType() == freeGameType;
    const std::string vehicleName = Registry::getSelectedVehicle();
    NativeController::trackEvent(freeRoam ? "Free Mode Loose " + vehicleName + " " + level.scene
                                          : "Level Loose " + vehicleName + " " + std::to_string(level.id()));
    NativeController::showInterstitial();
    GameMenuManager::OpenPanel("DeathPage");
    TimerUtil::pause();
    muteTruck();
    play(Sound::Death);
    breakJob();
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
    for (const Handle<JobPositionScript>& station : script->jobPositions) {
        if (!station) {
            continue;
        }
        const Transform& point =
            station->spawnPoint ? station->spawnPoint->transform() : station->transform();
        const float distance = glm::distance(point.position(), truckPosition);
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
    script->saveVehiclePositionAndDirection();
}

void GameManager::enterJobPositionEvent(JobPositionScript& jobPosition) {
    if (!isJobStarted) {
        currentJobPosition = jobPosition;
        if (GameScript* script = GameScript::instance()) {
            script->showEntaerJobPanel(-1);
        }
        return;
    }
    if (currentJob && currentJob->destination &&
        jobPosition.gameObject().name() == currentJob->destination->name()) {
        deliverJob(jobPosition);
    }
}

void GameManager::deliverJob(JobPositionScript& jobPosition) {
    TimerUtil::pause();
    muteTruck();
    isJobStarted = false;
    // Taken before the cargo goes, which would report a share of its own.
    const float multiplier = rules().calculateContractRewardMultiplier();
    deleteTruckCargo();
    const int money = wholeMoney(currentJob->reward, multiplier);
    PlayerModel::instance().earnMoney(money);
    if (GameScript* script = GameScript::instance()) {
        script->showEntaerJobPanel(money);
    }
    if (money > 0) {
        play(Sound::Win);
    }
    jobDestinationPosition = Vec3{0, 0, 0};
    currentJobPosition = jobPosition;
    clearLevelHintLine();
    NativeController::trackEvent("contract_done");
    if (RateUsUtil::isRatingDone()) {
        NativeController::showInterstitial();
    }
    RateUsUtil::showDialog();
}

bool GameManager::startJob(const JobPositionScript::Job& job) {
    if (GameScript* script = GameScript::instance()) {
        script->closeTakeAJobMenu();
    }
    // The trailer is checked before the cost is taken, so that a job refused for a broken trailer
    // costs nothing.
    if (TrailerController::trailerBroken) {
        showJobHint("No Trailer!, Restart and try again", Color::red());
        return false;
    }
    if (!PlayerModel::instance().spendMoney(job.cost)) {
        showJobHint("No Money!", Color::red());
        return false;
    }
    currentJob = job;
    if (TruckController* truck = truckController()) {
        truck->enableItems(job.itemId);
    }
    isJobStarted = true;
    jobDestinationPosition = job.destination ? job.destination->transform().position() : Vec3{0, 0, 0};
    goalPosition = jobDestinationPosition;
    NativeController::trackEvent("contract_started");
    showJobHint("Contract Started!", Color::white());
    return true;
}

void GameManager::contractFailedEvent(const std::string& reason) {
    if (testDrive) {
        return;
    }
    isJobStarted = false;
    deleteTruckCargo();
    play(Sound::Death);
    jobDestinationPosition = Vec3{0, 0, 0};
    currentJobPosition.reset();
    clearLevelHintLine();
    if (GameScript* script = GameScript::instance()) {
        script->showHint(reason);
    }
}

void GameManager::breakJob() {
    currentJobPosition.reset();
    currentJob.reset();
    isJobStarted = false;
    jobDestinationPosition = Vec3{0, 0, 0};
}

void GameManager::setToNextLevel() {
    Levels& levels = Levels::instance();
    std::shared_ptr<Level> next = levels.getByIndex(getCurrentLevel().id() + 1);
    if (!isPlayable(next)) {
        const Vehicle* nextVehicle = vehicleAfterSelected();
        next = levels.getByIndex(0);
        // An empty catalogue has no first level to go back to.
        if (nextVehicle == nullptr || !next) {
            return;
        }
        Registry::setSelectedVehicle(nextVehicle->name);
    }
    concreteScene = next->concreteScene;
    currentLevel = std::move(next);
}

std::string GameManager::getNextLevelName() {
    const int id = getCurrentLevel().id();
    if (isPlayable(Levels::instance().getByIndex(id + 1))) {
        return Registry::getSelectedVehicle() + " - Level " + std::to_string(id + 2);
    }
    const Vehicle* nextVehicle = vehicleAfterSelected();
    if (nextVehicle != nullptr &&
        PlayerModel::instance().getTotalExperience() >= nextVehicle->minStarsToUnlock) {
        return nextVehicle->name + " - Level 1";
    }
    return "";
}

} // namespace hb
