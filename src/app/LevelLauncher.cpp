#include "app/LevelLauncher.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/Levels.hpp"
#include "platform/core/Log.hpp"
#include "player/PlayerModel.hpp"
#include "player/Registry.hpp"
#include "vehicle/Vehicles.hpp"

namespace hb::app {

std::string prepareLaunch(const Options& options) {
    GameManager& manager = GameManager::instance();
    if (!options.vehicle.empty()) {
        if (Vehicles::instance().getByName(options.vehicle) == nullptr) {
            Log::error("--vehicle: no vehicle named \"" + options.vehicle + "\"");
            return "";
        }
        Registry::setSelectedVehicle(options.vehicle);
    }
    if (options.freeRoam || options.testDrive) {
        manager.setCurrentLevel(nullptr);
        manager.testDrive = options.testDrive;
        manager.concreteScene = options.testDrive ? "Mountains" : PlayerModel::instance().SceneName();
        return manager.getCurrentLevel().scene;
    }
    const int id = options.level.value_or(0);
    std::shared_ptr<Level> level = Levels::instance().getByIndex(id);
    if (level == nullptr) {
        Log::error("--level " + std::to_string(id) + ": the catalogue has " +
                   std::to_string(Levels::instance().levels.size()) + " levels, numbered from 0");
        return "";
    }
    manager.testDrive = false;
    manager.concreteScene = level->concreteScene;
    manager.setCurrentLevel(id);
    return level->scene;
}

} // namespace hb::app
