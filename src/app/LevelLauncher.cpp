/*
 * Turns the command line's choice of vehicle and level into the name of the scene to load, and
 * sets up the game manager when that scene is a level. The vehicle name is checked first; free
 * roam and test drive then take precedence over a catalogue level, and the menu is the fallback.
 * The saved vehicle is looked up only when free roam or a test drive was asked for without naming
 * one.
 */
#include "app/LevelLauncher.hpp"

#include "gamecore/Levels.hpp"
#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "player/PlayerModel.hpp"

namespace hb::app {

namespace {

constexpr const char* testDriveWorld = "Mountains";
constexpr const char* menuScene = "Menu";

// The vehicle the garage shows first: the saved selection, else the catalogue's first.
std::string garageVehicle() {
    const Vehicles& vehicles = Vehicles::instance();
    const std::string saved = Registry::getSelectedOrSavedVehicle();
    if (vehicles.getByName(saved) != nullptr) {
        return saved;
    }
    const std::string first = vehicles.getByIndex(0)->name;
    Log::warning("the saved vehicle \"" + saved + "\" is not in the catalogue; \"" + first +
                 "\" is shown first");
    return first;
}

// As the garage's start and test-drive buttons do.
std::string startFreeRoam(bool testDrive, const std::string& vehicle) {
    GameManager& manager = GameManager::instance();
    manager.testDrive = testDrive;
    // A test drive has one fixed world, while plain free roam takes the scene the player model
    // names.
    manager.concreteScene = testDrive ? testDriveWorld : PlayerModel::instance().SceneName();
    manager.setCurrentLevel(GameManager::freeRoamLevel(vehicle));
    return GameManager::freeRoamScene;
}

// As a mission tile does.
std::string startCatalogueLevel(int id) {
    std::shared_ptr<Level> level = Levels::instance().getByIndex(id);
    if (level == nullptr) {
        Log::error("--level " + std::to_string(id) + ": the catalogue has " +
                   std::to_string(Levels::instance().levels.size()) + " levels, numbered from 0");
        return "";
    }
    GameManager& manager = GameManager::instance();
    manager.testDrive = false;
    manager.concreteScene = level->concreteScene;
    manager.setCurrentLevel(id);
    return level->scene;
}

} // namespace

std::string prepareLaunch(const Options& options) {
    // Checked before anything is stored, so a mistyped name leaves the saved selection and the
    // manager as they were.
    if (!options.vehicle.empty() && Vehicles::instance().getByName(options.vehicle) == nullptr) {
        Log::error("--vehicle: no vehicle named \"" + options.vehicle + "\"");
        return "";
    }
    if (options.freeRoam || options.testDrive) {
        return startFreeRoam(options.testDrive, options.vehicle.empty() ? garageVehicle() : options.vehicle);
    }
    // Free roam has already returned, its vehicle handed to freeRoamLevel(); for a catalogue level
    // or the menu the name goes into the registry instead.
    if (!options.vehicle.empty()) {
        Registry::setSelectedVehicle(options.vehicle);
    }
    // Tests whether a level was given, not its value, so level 0 still starts the first catalogue
    // entry.
    if (!options.level) {
        return menuScene;
    }
    return startCatalogueLevel(*options.level);
}

} // namespace hb::app
