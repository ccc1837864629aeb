#pragma once

#include "GameFlowFixture.hpp"
#include "controls/InputManager.hpp"
#include "objectives/MissionManager.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/Text.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace hb::test {

// A level scene around the level controller: the start point (at (10, 0, 5), turned 90° about y), the
// main camera, the follow camera, "Missions", "JobPositions", the money line and the job panels, with
// the game's resources so the controller can spawn the test truck. No physics: the truck stays where
// it is placed.
class GameScriptTest : public GameFlowTest {
protected:
    static constexpr const char* truckName = "TestTruck";
    static inline const Vec3 startPoint{10, 0, 5};
    static inline const Vec3 startEuler{0, 90, 0};

    GameScriptTest() {
        AssetFolder::set(assets());
        start.setTag("StartPosition");
        start.transform().setPositionAndRotation(startPoint, math::euler(startEuler));
        GameObject::create("Main Camera").setTag("MainCamera");
        GameObject::create("Missions").addComponent<MissionManager>();
        jobPanel.setActive(false);
        contractPage.setActive(false);
    }

    static std::filesystem::path assets() { return std::filesystem::path(HB_SOURCE_DIR) / "assets"; }

    // A level of the game type that drives the test truck.
    static std::shared_ptr<Level> levelOf(Level::GameType type) {
        auto level = std::make_shared<Level>(makeLevel("Scripted", type, truckName));
        level->description = "Reach the quarry";
        level->hintMessage2 = "mind the bridge";
        return level;
    }

    // Creates the controller with its scene references set, as a scene file makes it; it starts the
    // level at once.
    GameScript& startScene(std::shared_ptr<Level> level, bool testDrive = false) {
        game().setCurrentLevel(std::move(level));
        game().testDrive = testDrive;
        GameObject& object = GameObject::createUnattached("GameController");
        GameScript& script = object.addComponent<GameScript>();
        script.followCamera = &followCamera;
        script.checkpointPopup = &checkpointPopup;
        script.timeTrackerPopup = &timeTrackerPopup;
        script.moneyText = &moneyLine.addComponent<ui::Text>();
        script.infoText = &jobPanel.addComponent<ui::Text>();
        script.levelHintMessage = &levelHintLine.addComponent<ui::Text>();
        script.enterJobPositionPage = &jobPanel;
        script.contractPage = &contractPage;
        run.world.attach(object, *run.world.activeScene());
        return script;
    }

    TruckController& truck(GameScript& script) {
        EXPECT_TRUE(script.currentVehicleController) << "the truck was spawned";
        return *script.currentVehicleController;
    }

    SceneManager scenes{run.world, assets()};
    GameObject& start = GameObject::create("Start");
    GameObject& jobPositions = GameObject::create("JobPositions");
    SmoothFollow& followCamera = GameObject::create("Follow Camera").addComponent<SmoothFollow>();
    GameObject& checkpointPopup = GameObject::create("CheckpointPopup");
    GameObject& timeTrackerPopup = GameObject::create("TimeTrackerPopup");
    GameObject& moneyLine = GameObject::create("MoneyText");
    GameObject& levelHintLine = GameObject::create("LevelHintMessage");
    GameObject& jobPanel = GameObject::create("EnterJobPositionPage");
    GameObject& contractPage = GameObject::create("ContractPage");
};

} // namespace hb::test
