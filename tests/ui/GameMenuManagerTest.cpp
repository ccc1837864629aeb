/*
 * Drives the menu manager through a small hand-built level UI and checks what it changes: which
 * panels are open, the time scale, the music, the stored settings, the analytics events and the
 * scene that gets loaded. The fixture builds that UI on top of the game-flow fixture, whose world
 * and level helpers the tests share. A scene change is asked for first and completes during later
 * frames, so the tests check the panels right after the call and step frames before they read the
 * loaded scene. Lookups by name go through static functions that work on the current manager.
 */
#include "ui/GameMenuManager.hpp"

#include "gameflow/GameFlowFixture.hpp"
#include "platform/scene/SceneManager.hpp"
#include "services/MusicScript.hpp"
#include "ui/StateSwitcher.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// A behaviour that only owns restart callbacks.
const char* const panelNames[] = {"MainUI", "PausePage", "WinPage", "DeathPage", "LoadingPage", "WorldMap"};

// A level scene's UI root with the six panels (and an empty entry between them), the two setting
// selectors, the scene controller with a truck, and the background music.
class MenuManagerTest : public GameFlowTest {
protected:
    MenuManagerTest() {
        GameObject& ui = GameObject::createUnattached("UI");
        manager = &ui.addComponent<GameMenuManager>();
        for (const char* name : panelNames) {
            GameObject& panel = GameObject::createUnattached(name);
            panel.transform().setParent(&ui.transform(), false);
            panels[name] = &panel;
            manager->panels.emplace_back(&panel);
            // The empty entry takes position 3, between WinPage at 2 and DeathPage at 4, so
            // positions in the manager's list no longer match those in panelNames from there on.
            if (std::string(name) == "WinPage") {
                manager->panels.emplace_back(nullptr);
            }
        }
        // The selectors are listed before the UI is attached, because the manager shows the stored
        // settings on them at creation.
        manager->simpleUI_items = {&selector(ui, "ControlTypeSelector"), &selector(ui, "UnitSelector")};
        run.world.attach(ui, *run.world.activeScene());
        manager->openPanel("MainUI");

        GameObject& controller = GameObject::create("GameScript");
        script = &controller.addComponent<GameScript>();
        GameObject& truck = GameObject::create("Truck");
        truck.transform().setPosition({12, 1, -40});
        script->vehicle = &truck;

        GameObject& musicObject = GameObject::create("Music");
        music = &musicObject.addComponent<AudioSource>();
        music->setClip(AudioClip("music", std::vector<std::int16_t>(22050, 1000), 1, 22050));
        music->play();
        musicObject.addComponent<MusicScript>();
        addSoundEffects();
        // Drops what the setup logged, so a test that searches the log finds its own lines.
        Log::clearHistory();
    }

    // An item with two switchers (highlighted looks, plain looks) of two options each.
    GameObject& selector(GameObject& ui, const char* name) {
        GameObject& item = GameObject::createUnattached(name);
        item.transform().setParent(&ui.transform(), false);
        // The order matters: shown() takes the first switcher as the highlighted looks and the
        // second as the plain ones.
        for (const char* look : {"Highlighted", "Plain"}) {
            StateSwitcher& switcher = item.addComponent<StateSwitcher>();
            for (int option = 0; option < 2; ++option) {
                GameObject& state = GameObject::createUnattached(std::string(look) + std::to_string(option));
                state.transform().setParent(&item.transform(), false);
                switcher.states.emplace_back(&state);
            }
        }
        return item;
    }

    // Which option each switcher of the selector shows: {highlighted, plain}.
    static std::pair<int, int> shown(const char* selectorName) {
        GameObject* item = GameMenuManager::FindSimpleItem(selectorName);
        std::vector<int> shownOption;
        for (StateSwitcher* switcher : item->getComponents<StateSwitcher>()) {
            // -1 stands for a switcher with neither option active, and option 0 wins if both are.
            shownOption.push_back(switcher->states[0]->activeSelf()   ? 0
                                  : switcher->states[1]->activeSelf() ? 1
                                                                      : -1);
        }
        return {shownOption.at(0), shownOption.at(1)};
    }

    std::vector<std::string> openPanels() const {
        std::vector<std::string> open;
        // The result follows the order of panelNames, not the order of opening, so the expected
        // lists must be written in that order.
        for (const char* name : panelNames) {
            if (panels.at(name)->activeSelf()) {
                open.emplace_back(name);
            }
        }
        return open;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(0.02f);
        }
    }

    // The loaded scene's name once the requested load has completed.
    std::string sceneAfterLoading() {
        frames(3);
        Scene* active = scenes.activeScene();
        return active != nullptr ? active->name() : "";
    }

    SceneManager scenes{run.world, HB_SOURCE_DIR "/tests/ui/fixtures"};
    GameMenuManager* manager = nullptr;
    std::map<std::string, GameObject*> panels;
    GameScript* script = nullptr;
    AudioSource* music = nullptr;
};

using Panels = std::vector<std::string>;

TEST_F(MenuManagerTest, PanelsOpenExclusivelyByNameOrPosition) {
    EXPECT_EQ(GameMenuManager::instance(), manager);
    EXPECT_EQ(openPanels(), Panels{"MainUI"});
    GameMenuManager::OpenPanel("WinPage");
    EXPECT_EQ(openPanels(), Panels{"WinPage"}) << "the empty entry is skipped";
    manager->openPanel(0);
    EXPECT_EQ(openPanels(), Panels{"MainUI"});
    manager->openPanel(3); // the empty entry: everything else closes, nothing opens
    EXPECT_EQ(openPanels(), Panels{});
    manager->openPanel(4);
    EXPECT_EQ(openPanels(), Panels{"DeathPage"});
    manager->openPanel(42);
    EXPECT_EQ(openPanels(), Panels{"DeathPage"}) << "an index outside the list changes nothing";
    // An unknown name acts differently from a position outside the list: it closes every panel
    // instead of leaving them as they were.
    manager->openPanel("mainui");
    EXPECT_EQ(openPanels(), Panels{}) << "names are compared with exact case";

    EXPECT_EQ(GameMenuManager::FindPanel("LoadingPage"), panels["LoadingPage"]);
    EXPECT_EQ(GameMenuManager::FindPanel<StateSwitcher>("LoadingPage"), nullptr);
    EXPECT_NE(GameMenuManager::FindSimpleItem<StateSwitcher>("UnitSelector"), nullptr);
    EXPECT_EQ(GameMenuManager::FindSimpleItem("MainUI"), nullptr) << "panels are not items";
}

TEST_F(MenuManagerTest, SpecificPanelsAndTheWorldMapOpenOverTheHud) {
    manager->openSpecificPanel("LoadingPage");
    EXPECT_EQ(openPanels(), (Panels{"MainUI", "LoadingPage"}));
    manager->closeSpecificPanel("LoadingPage");
    manager->openSpecificPanel("Nowhere");
    EXPECT_EQ(openPanels(), Panels{"MainUI"});

    manager->openWorldMap();
    EXPECT_EQ(openPanels(), (Panels{"MainUI", "WorldMap"}));
    // The map has to move to get here: it is created as the sixth child and the two selectors
    // follow, so it starts at index 5 and must end at index 7 of the eight children.
    EXPECT_EQ(panels["WorldMap"]->transform().siblingIndex(),
              panels["WorldMap"]->transform().parent()->childCount() - 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(music->isPaused());
    manager->closeWorldMap();
    EXPECT_EQ(openPanels(), Panels{"MainUI"});
    EXPECT_EQ(Time::timeScale(), 1.0f);

    manager->openWorldMap();
    manager->openPanel("PausePage");
    EXPECT_EQ(openPanels(), Panels{"PausePage"}) << "the map closes with the rest";
}

TEST_F(MenuManagerTest, WithoutAWorldMapItsButtonsDoNothing) {
    std::erase(manager->panels, Handle<GameObject>(panels["WorldMap"]));
    manager->openWorldMap();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(music->isPlaying());
    // Opening would set 0 and closing would set 1, so 0.5 shows whether the call touched the time
    // scale.
    Time::setTimeScale(0.5f);
    manager->closeWorldMap();
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(MenuManagerTest, PauseStopsTimeWhileTheMusicPlays) {
    // The music starts out paused so that pause(true) can be seen to resume it; pause(false) then
    // pauses it again.
    music->pause();
    manager->pause(true);
    EXPECT_EQ(openPanels(), Panels{"PausePage"});
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(music->isPaused());
    EXPECT_TRUE(logged("PAUSE MENU"));

    const double before = Time::time();
    frames(10);
    EXPECT_EQ(Time::time(), before) << "no game time passes on the pause page";

    manager->pause(false);
    EXPECT_EQ(openPanels(), Panels{"MainUI"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(music->isPaused());
}

TEST_F(MenuManagerTest, SettingSwitchesStoreReportAndShowTheChoice) {
    // The chosen option is highlighted and the other one plain, so with option 0 chosen the pair
    // is 0 and 1, and with option 1 chosen it is 1 and 0.
    EXPECT_EQ(shown("ControlTypeSelector"), std::make_pair(0, 1))
        << "the default, buttons, shown at creation";
    EXPECT_EQ(shown("UnitSelector"), std::make_pair(0, 1));

    manager->changeControlType(1);
    manager->changeSpeedUnit(1);
    EXPECT_EQ(GameSettings::getControlType(), GameSettings::controlType::SWheel);
    EXPECT_EQ(GameSettings::getSpeedUnits(), GameSettings::speedUnits::MPH);
    EXPECT_EQ(shown("ControlTypeSelector"), std::make_pair(1, 0));
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"Set SWheel", "Set MPH"}));

    manager->changeControlTypeState(0);
    EXPECT_EQ(shown("ControlTypeSelector"), std::make_pair(0, 1));
    EXPECT_EQ(GameSettings::getControlType(), GameSettings::controlType::SWheel) << "shown, not stored";

    manager->changeSpeedUnit(5);
    EXPECT_EQ(GameSettings::getSpeedUnits(), GameSettings::speedUnits::MPH) << "no such option";

    // The next level scene's manager shows what is stored.
    run.restart();
    // The old manager has to go before the next one is built, so that lookups by name reach the
    // new selectors. The control type comes back as option 1 although the old selector last showed
    // option 0, which proves it is read from the settings.
    destroyImmediate(manager->gameObject());
    GameObject& ui = GameObject::createUnattached("UI");
    GameMenuManager& next = ui.addComponent<GameMenuManager>();
    next.simpleUI_items = {&selector(ui, "ControlTypeSelector"), &selector(ui, "UnitSelector")};
    run.world.attach(ui, *run.world.activeScene());
    EXPECT_EQ(shown("UnitSelector"), std::make_pair(1, 0));
    EXPECT_EQ(shown("ControlTypeSelector"), std::make_pair(1, 0));
}

TEST_F(MenuManagerTest, RestartOfACatalogueLevel) {
    startLevel(racingLevel);
    AnalyticsService::current().clearEvents();
    game().isJobStarted = true;
    game().concreteScene = "Before";
    bool called = false;
    // The subscription is kept in a variable because the callback stays registered only as long as
    // it lives. The callback checks a point in the middle of Restart: the job has ended, but
    // concreteScene still holds its old value.
    const Subscription restart = GameMenuManager::OnRestart([&] {
        called = true;
        EXPECT_FALSE(game().isJobStarted) << "the job is broken off first";
        EXPECT_EQ(game().concreteScene, "Before") << "callbacks run before the scene is chosen";
    });

    manager->Restart();
    EXPECT_TRUE(called);
    EXPECT_EQ(game().concreteScene, "Desert,Bridges");
    EXPECT_EQ(openPanels(), Panels{"LoadingPage"});
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Retry Level Man TGX 1"});
    EXPECT_FALSE(logged("<color=orange> Setting last position </color>")) << "only free roam keeps its place";
    EXPECT_EQ(sceneAfterLoading(), "StartingScene");
}

TEST_F(MenuManagerTest, RestartInFreeRoamComesBackWhereTheTruckStood) {
    startLevel(freeLevel);
    // Free roam takes its concreteScene from the player's stored scene name, while the scene that
    // loads is StartingScene.
    player().setSceneName("Desert,Bridges");
    AnalyticsService::current().clearEvents();
    manager->Restart();
    EXPECT_EQ(game().concreteScene, "Desert,Bridges");
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Retry Training Man TGM StartingScene"});
    // The argument is a fallback for when no place is saved; getting the truck's position instead
    // shows that Restart stored it.
    EXPECT_EQ(player().getLastPosition({0, 0, 0}), Vec3(12, 1, -40));
    EXPECT_EQ(sceneAfterLoading(), "StartingScene");
}

TEST_F(MenuManagerTest, RestartOfATestDriveStartsOverInTheMountains) {
    startLevel(freeLevel);
    // The test-drive flag overrides both free-roam habits: the stored Desert is ignored in favour
    // of Mountains, and the truck's place is not saved.
    game().testDrive = true;
    player().setSceneName("Desert");
    manager->Restart();
    EXPECT_EQ(game().concreteScene, "Mountains");
    EXPECT_EQ(player().getLastPosition({7, 7, 7}), Vec3(7, 7, 7)) << "nothing saved";
}

TEST_F(MenuManagerTest, ResetPositionForgetsTheSavedPlace) {
    startLevel(freeLevel);
    manager->ResetPosition();
    // The truck stands at (12, 1, -40), yet the fallback comes back, so the reload must not save
    // its place as Restart does.
    EXPECT_EQ(player().getLastPosition({7, 7, 7}), Vec3(7, 7, 7));
    EXPECT_EQ(sceneAfterLoading(), "StartingScene");
}

TEST_F(MenuManagerTest, MenuButtonSavesTheFreeRoamPlaceThenBreaksTheJob) {
    startLevel(freeLevel);
    game().isJobStarted = true;
    manager->MenuButton();
    EXPECT_EQ(openPanels(), Panels{"LoadingPage"});
    EXPECT_EQ(player().getLastPosition({0, 0, 0}), Vec3(12, 1, -40));
    EXPECT_FALSE(game().isJobStarted);
    EXPECT_EQ(sceneAfterLoading(), "Menu");
}

TEST_F(MenuManagerTest, NextLevelLoadsTheFollowingLevelsScene) {
    startLevel(racingLevel);
    AnalyticsService::current().clearEvents();
    manager->nextLevel();
    EXPECT_EQ(game().getCurrentLevel().id(), checkpointsLevel);
    EXPECT_EQ(openPanels(), Panels{"LoadingPage"});
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Button Next Level"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(sceneAfterLoading(), "StartingScene");
}

TEST_F(MenuManagerTest, ALoadThatFailsPutsBackThePagesThatWereUp) {
    struct Case {
        const char* name;
        const char* scene;
        bool startsLoading;
    };
    const Case cases[] = {
        {"a scene that does not exist", "Nowhere", false},
        {"a scene file that does not load", "Broken", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel(racingLevel);
        // checkpointsLevel is the one that follows racingLevel, so this is the scene nextLevel
        // will ask for.
        Levels::instance().getByIndex(checkpointsLevel)->scene = c.scene;
        manager->openPanel("WinPage");
        Log::clearHistory();
        manager->nextLevel();
        // A missing scene is refused within the call, so the win page is up straight away; a file
        // that exists but cannot be loaded fails only in a later frame, after the loading page has
        // opened.
        EXPECT_EQ(openPanels(), c.startsLoading ? Panels{"LoadingPage"} : Panels{"WinPage"});
        frames(3);
        EXPECT_EQ(openPanels(), Panels{"WinPage"}) << "the game is not left behind the loading page";
        const auto& lines = Log::history();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LogEntry& line) {
            return line.level == LogLevel::Error && line.text.find(c.scene) != std::string::npos;
        })) << "the error names the scene";
    }
}

TEST_F(MenuManagerTest, RestartCallbacksRunPerRegistrationWhileSubscribed) {
    int calls = 0;
    // Two live registrations raise the count to 2. With the second one reset, a restart adds 1 to
    // make 3, and once an empty Subscription replaces the first nothing is added.
    Subscription first = GameMenuManager::OnRestart([&] { ++calls; });
    Subscription second = GameMenuManager::OnRestart([&] { ++calls; });
    manager->Restart();
    EXPECT_EQ(calls, 2);
    second.reset();
    manager->Restart();
    EXPECT_EQ(calls, 3);
    first = Subscription{};
    manager->Restart();
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace hb::test
