#pragma once

// The game played headless in one process, as the executable plays it but driven step by step from a
// test or a benchmark, so that scene changes can be chained. Plain C++, no test framework.

#include "../player/FreshRun.hpp"
#include "../vehicle/TestWorldRun.hpp"
#include "app/AutopilotSystem.hpp"
#include "app/LevelLauncher.hpp"
#include "app/StoreCommitter.hpp"
#include "controls/InputManager.hpp"
#include "gamecore/Levels.hpp"
#include "gamecore/Registry.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/ui/Text.hpp"
#include "player/GameSettings.hpp"
#include "player/PlayerModel.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/MenuUI.hpp"
#include "ui/MissionObject.hpp"
#include "ui/MissionsDisplay.hpp"

#include <memory>
#include <string>
#include <vector>

namespace hb::test {

// How a level that was played to its end came out.
struct LevelResult {
    std::string name;
    bool win = false;
    int stars = 0;
    std::string failureReason;
    float timerTime = 0; // the level clock at the end
    double duration = 0; // game seconds from the level start to its end
};

// The systems of a headless run (the game's scenes and resources, physics, input with the project's
// key bindings, silent sound, analytics, the store committed each frame, the autopilot when asked)
// around a fresh run of the application on the given store. Frames have the headless length.
class PlaySession {
public:
    static constexpr float frameTime = 1.0f / 40.0f;

    explicit PlaySession(bool autopilot = false,
                         std::unique_ptr<PreferenceStore> store = PreferenceStore::openInMemory())
        : run(std::move(store)) {
        AssetFolder::set(TestWorldRun::assets());
        Random::seed(12345u);
        if (autopilot) {
            autopilot_ = std::make_unique<app::AutopilotSystem>();
            run.world.addSystem(*autopilot_);
        }
        run.world.addSystem(input);
        if (const nlohmann::json* bindings = scenes.settings().section("keyBindings")) {
            input.loadDefaultBindings(*bindings, "ProjectSettings.json: keyBindings");
        }
        run.world.addSystem(AnalyticsService::current());
        run.world.addSystem(storeCommitter_);
        PlayerModel::instance();
    }

    // The scene objects go while the systems they use still run.
    ~PlaySession() {
        for (Scene* scene : run.world.scenes()) {
            run.world.destroyScene(*scene);
        }
        const std::vector<GameObject*> survivors = run.world.persistentScene().rootObjects();
        for (GameObject* survivor : survivors) {
            run.world.destroyImmediate(*survivor);
        }
        run.world.removeSystem(storeCommitter_);
        run.world.removeSystem(AnalyticsService::current());
        run.world.removeSystem(input);
        if (autopilot_) {
            run.world.removeSystem(*autopilot_);
        }
    }

    // Starts what the command line would (a level, free roam, a test drive) with a single load, as the
    // menus start it, and runs frames until the level scene is in. False when nothing started.
    bool launch(const app::Options& options) {
        const std::string scene = app::prepareLaunch(options);
        return !scene.empty() && scenes.loadSceneAsync(scene) != nullptr && untilTheNextLevelScene();
    }
    bool launchFreeRoam() {
        app::Options options;
        options.freeRoam = true;
        return launch(options);
    }
    bool launchLevel(int id) {
        app::Options options;
        options.level = id;
        return launch(options);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(frameTime);
        }
    }
    void seconds(double length) { frames(static_cast<int>(length / frameTime + 0.5)); }

    // Frames until the condition holds, at most a minute of them; whether it held.
    template <class Condition>
    bool framesUntil(Condition condition, double limit = 60.0) {
        for (int i = 0; i < static_cast<int>(limit / frameTime) && !condition(); ++i) {
            run.world.frame(frameTime);
        }
        return condition();
    }

    // The text of the active UI object of that name, as the screen shows it.
    static std::string textShown(const char* name) {
        const GameObject* object = GameObject::find(name);
        const ui::Text* text = object != nullptr ? object->getComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->text : "(not shown)";
    }

    // A key held from now on, as the keyboard gives it.
    void holdKey(const char* key, bool down) { input.keyEvent(key, down); }

    // The page buttons of the level scene's in-game menu.
    GameMenuManager& menus() { return *GameMenuManager::instance(); }

    // Frames until the level scene asked for is in: a new controller runs.
    bool untilTheNextLevelScene() {
        const GameScript* old = GameScript::instance();
        return framesUntil([old] {
            const GameScript* now = GameScript::instance();
            return now != nullptr && now != old;
        });
    }

    // Loads the menu as the game starts in it, and runs frames until it is up.
    bool openMenu() {
        const std::shared_ptr<SceneOperation> load = scenes.loadSceneAsync("Menu");
        return load != nullptr && framesUntil([&] { return load->isDone(); }) && !load->failed() &&
               untilTheMenu();
    }

    // Frames until the menu scene runs: its controller has started and no level scene is left.
    bool untilTheMenu() {
        return framesUntil([] { return MenuUI::instance() != nullptr && GameScript::instance() == nullptr; });
    }

    // The mission map's tile of that level (the missions page must have been open for a frame).
    MissionObject& tile(int levelId) {
        MissionsDisplay* display = findObjectOfType<MissionsDisplay>(true);
        return *display->missions.at(static_cast<std::size_t>(levelId));
    }

    // Lets the autopilot drive the current level to its end.
    LevelResult playToTheEnd(double limit = 400.0) {
        const GameManager& game = GameManager::instance();
        framesUntil([&] { return game.isGameFinished; }, limit);
        LevelResult result;
        const Level& level = *game.currentLevel;
        result.name = level.name;
        result.win = game.isWin;
        result.stars = game.isWin && level.id() >= 0 ? level.getExperience() : 0;
        result.failureReason = game.failureReason;
        result.timerTime = game.timerTime;
        result.duration = Time::time() - game.gameStartTime;
        return result;
    }

    FreshRun run;
    AudioDevice sound{AudioOutput::Silent};
    InputSystem input;
    SceneManager scenes{run.world, TestWorldRun::assets()};
    PhysicsWorld physics{run.world, collisionLayersOf(scenes.settings())};

private:
    std::unique_ptr<app::AutopilotSystem> autopilot_;
    app::StoreCommitter storeCommitter_;
};

} // namespace hb::test
