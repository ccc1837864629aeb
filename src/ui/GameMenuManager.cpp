/*
 * Runs the pages of a level: it switches the listed panels, stops and releases the game clock
 * along with them, and asks for the next scene. Level events, subscribed to on waking, and the
 * button handlers end in the same few panel functions. The ways out of the level pass through
 * leaveFor, which raises the loading page once the load is accepted and starts a routine that
 * restores the earlier pages if the load fails. Static callers reach the panels through the handle
 * that awake sets and onDestroy clears.
 */
#include "ui/GameMenuManager.hpp"

#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "gameflow/TimerUtil.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"
#include "player/GameSettings.hpp"
#include "player/PlayerModel.hpp"
#include "services/MusicScript.hpp"
#include "services/NativeController.hpp"
#include "services/SoundEffects.hpp"
#include "ui/StateSwitcher.hpp"
#include "ui/TransformExtensions.hpp"
#include "ui/WinPage.hpp"
#include "vehicle/TrailerController.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameMenuManager) {
    // openPanel is overloaded on a name and an index, so the cast is needed to pick the one that
    // takes a name.
    type.method("openPanel",
                static_cast<void (GameMenuManager::*)(const std::string&)>(&GameMenuManager::openPanel));
    type.method("openSpecificPanel", &GameMenuManager::openSpecificPanel);
    type.method("closeSpecificPanel", &GameMenuManager::closeSpecificPanel);
    type.method("pause", &GameMenuManager::pause);
    type.method("openWorldMap", &GameMenuManager::openWorldMap);
    type.method("closeWorldMap", &GameMenuManager::closeWorldMap);
    type.method("changeControlType", &GameMenuManager::changeControlType);
    type.method("changeSpeedUnit", &GameMenuManager::changeSpeedUnit);
    type.method("changeControlTypeState", &GameMenuManager::changeControlTypeState);
    type.method("changeSpeedUnitState", &GameMenuManager::changeSpeedUnitState);
    type.method("nextLevel", &GameMenuManager::nextLevel);
    type.method("Restart", &GameMenuManager::Restart);
    type.method("ResetPosition", &GameMenuManager::ResetPosition);
    type.method("MenuButton", &GameMenuManager::MenuButton);
}

Handle<GameMenuManager> GameMenuManager::_instance;

namespace {

constexpr const char* freeGameType = "free";
constexpr const char* testDriveWorld = "Mountains";
constexpr const char* inGameScene = "StartingScene";
constexpr const char* menuScene = "Menu";

// Plain goes with the buttons that leave the level, Setting with the two option switches; each has
// its own sound.
enum class Click { Plain, Setting };

void playClick(Click click) {
    if (SoundEffects* sounds = SoundEffects::instance()) {
        sounds->playSound(click == Click::Plain ? sounds->buttonClick : sounds->buttonClick2);
    }
}

void muteTruck(bool mute) {
    if (GameScript* script = GameScript::instance()) {
        script->muteVehicleAudio(mute);
    }
}

// Guards the two option switches: any index but 0 or 1 is logged and refused before anything is
// shown, stored or reported.
bool isChoiceIndex(int index, const char* operation) {
    if (index == 0 || index == 1) {
        return true;
    }
    Log::error(std::string("GameMenuManager.") + operation + ": option " + std::to_string(index) +
               " does not exist (0 or 1)");
    return false;
}

} // namespace

void GameMenuManager::awake() {
    _instance = this;
    TouchButtonLook::announce(*this, *this);
    subscribeToLevelEvents();
    // Stored settings count from 1 and the selectors from 0, so a stored 2 is shown as option 1.
    // The State functions only display, so waking the page stores nothing, reports no event and
    // plays no click.
    changeControlTypeState(static_cast<int>(GameSettings::getControlType()) - 1);
    changeSpeedUnitState(static_cast<int>(GameSettings::getSpeedUnits()) - 1);
}

void GameMenuManager::onDestroy() {
    // The event handlers hold a plain pointer to this manager, so their subscriptions must end
    // with it.
    reactions_.clear();
    // If another manager has taken the handle in its own awake by now, it keeps it.
    if (_instance.get() == this) {
        _instance.reset();
    }
}

// The pages of a level's end and of the world's loading.
void GameMenuManager::subscribeToLevelEvents() {
    LevelEvents& events = GameCore::current().events;
    reactions_.push_back(events.subscribe<LevelWon>(LevelWon::Step::Panel, [this](const LevelWon& won) {
        WinPage winPage = WinPage::find();
        openPanel("WinPage");
        winPage.show(won);
        GameManager& game = GameManager::instance();
        const GameScript* script = GameScript::instance();
        const Level& level = game.getCurrentLevel();
        // The run lasts from gameStartTime to now: a start at 12 s and a win at 95 s pass 83 s on.
        // Without a GameScript the tally is given a null vehicle.
        winPage.showRun(static_cast<float>(Time::time()) - game.gameStartTime, level.id(),
                        CargoTally::of(script != nullptr ? script->currentVehicleController.get() : nullptr,
                                       findObjectOfType<TrailerController>()));
    }));
    // Losing the truck only sets a flag; the failure page opens on LevelLost. Nothing sets the
    // flag back, so it holds until this manager is gone.
    reactions_.push_back(events.subscribe<TruckLost>(TruckLost::Step::Panel,
                                                     [this](const TruckLost&) { truckInWater_ = true; }));
    reactions_.push_back(events.subscribe<LevelLost>(LevelLost::Step::Panel,
                                                     [this](const LevelLost&) { openPanel("DeathPage"); }));
    reactions_.push_back(events.subscribe<SectionsLoading>(SectionsLoading::Step::Panel,
                                                           [this](const SectionsLoading& sections) {
                                                               // Opened and closed on its own, without touching the
                                                               // other panels, so the page that was up is still
                                                               // there once the sections are in.
                                                               if (sections.loading) {
                                                                   openSpecificPanel("LoadingPage");
                                                               } else {
                                                                   closeSpecificPanel("LoadingPage");
                                                               }
                                                           }));
}

// The first match wins when a name occurs twice, and empty entries are skipped.
GameObject* GameMenuManager::findByName(const std::vector<Handle<GameObject>>& list, std::string_view name) {
    for (const Handle<GameObject>& entry : list) {
        if (entry && entry->name() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

void GameMenuManager::OpenPanel(const std::string& name) {
    if (_instance) {
        _instance->openPanel(name);
    }
}

void GameMenuManager::OpenPanel(int index) {
    if (_instance) {
        _instance->openPanel(index);
    }
}

Subscription GameMenuManager::OnRestart(AfterDieAction action) {
    return GameCore::current().events.subscribe<Restarting>(
        Restarting::Step::Callbacks, [action = std::move(action)](const Restarting&) { action(); });
}

void GameMenuManager::openPanel(const std::string& name) {
    GameObject* target = findByName(panels, name);
    // Compares objects, not names, so a second panel of the same name closes too. The target is
    // left out of the loop, so a page already open is not switched off and on again.
    for (const Handle<GameObject>& entry : panels) {
        if (entry && entry.get() != target) {
            entry->setActive(false);
        }
    }
    if (target != nullptr) {
        target->setActive(true);
    }
}

void GameMenuManager::openPanel(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size())) {
        return;
    }
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        if (i != index && panels[i]) {
            panels[i]->setActive(false);
        }
    }
    // An empty entry at a valid index still closes the others, which leaves no listed panel open.
    if (panels[index]) {
        panels[index]->setActive(true);
    }
}

void GameMenuManager::openSpecificPanel(const std::string& name) {
    if (GameObject* panel = findByName(panels, name)) {
        panel->setActive(true);
    }
}

void GameMenuManager::closeSpecificPanel(const std::string& name) {
    if (GameObject* panel = findByName(panels, name)) {
        panel->setActive(false);
    }
}

void GameMenuManager::fitPanelToParentSize(ui::RectTransform& panel) {
    if (!TransformExtensions::FitHeightToParent(panel)) {
        Log::error("GameMenuManager.fitPanelToParentSize: panel \"" + panel.gameObject().name() +
                   "\" needs a parent rectangle and a height");
    }
}

void GameMenuManager::pause(bool paused) {
    if (paused) {
        MusicScript::resume();
        TimerUtil::pause();
        muteTruck(true);
        Log::info("PAUSE MENU");
        // Asked for after the clock has stopped and the truck is muted, so the level does not run
        // on meanwhile.
        NativeController::showInterstitial();
        openPanel("PausePage");
    } else {
        MusicScript::pause();
        TimerUtil::release();
        muteTruck(false);
        openPanel("MainUI");
    }
}

void GameMenuManager::openWorldMap() {
    GameObject* map = findByName(panels, "WorldMap");
    if (map == nullptr) {
        return;
    }
    // The map opens over the panels that are up instead of replacing them, so closing it has only
    // this one to hide. Moving it to the end of its siblings puts it in front of them.
    map->setActive(true);
    map->transform().setAsLastSibling();
    MusicScript::pause();
    TimerUtil::pause();
}

void GameMenuManager::closeWorldMap() {
    GameObject* map = findByName(panels, "WorldMap");
    if (map == nullptr) {
        return;
    }
    map->setActive(false);
    // The music is not resumed: opening the map paused it, and it is paused while driving as well.
    TimerUtil::release();
}

// Sets the two switchers of one selector to opposite states: index 1 gives the first 1 and the
// second 0. This holds only for an index of 0 or 1, and it relies on the order in which the item
// lists its switchers.
void GameMenuManager::showOnSelector(const char* selectorName, int index) {
    GameObject* selector = findByName(simpleUI_items, selectorName);
    const std::vector<StateSwitcher*> switchers =
        selector != nullptr ? selector->getComponents<StateSwitcher>() : std::vector<StateSwitcher*>{};
    if (switchers.size() < 2) {
        Log::error(std::string("GameMenuManager: the item \"") + selectorName +
                   "\" with two state switchers is missing");
        return;
    }
    switchers[0]->SwitchState(index);
    switchers[1]->SwitchState(1 - index);
}

void GameMenuManager::changeControlTypeState(int index) {
    showOnSelector("ControlTypeSelector", index);
}

void GameMenuManager::changeSpeedUnitState(int index) {
    showOnSelector("UnitSelector", index);
}

void GameMenuManager::changeControlType(int index) {
    if (!isChoiceIndex(index, "changeControlType")) {
        return;
    }
    changeControlTypeState(index);
    // The reverse of the subtraction in awake: option 0 is stored as 1, option 1 as 2.
    const auto stored = static_cast<GameSettings::controlType>(index + 1);
    GameSettings::setControlType(stored);
    NativeController::trackEvent("Set " + std::string(GameSettings::nameOf(stored)));
    playClick(Click::Setting);
}

void GameMenuManager::changeSpeedUnit(int index) {
    if (!isChoiceIndex(index, "changeSpeedUnit")) {
        return;
    }
    changeSpeedUnitState(index);
    const auto stored = static_cast<GameSettings::speedUnits>(index + 1);
    GameSettings::setSpeedUnits(stored);
    NativeController::trackEvent("Set " + std::string(GameSettings::nameOf(stored)));
    playClick(Click::Setting);
}

void GameMenuManager::nextLevel() {
    playClick(Click::Plain);
    GameManager& game = GameManager::instance();
    // The level moves on first, because the scene to load is read from the level that is current
    // afterwards.
    game.setToNextLevel();
    if (!leaveFor(game.getCurrentLevel().scene)) {
        return;
    }
    NativeController::trackEvent("Button Next Level");
}

void GameMenuManager::Restart() {
    playClick(Click::Plain);
    GameManager& game = GameManager::instance();
    game.breakJob();
    // Published before the world is chosen and the load is asked for, so OnRestart callbacks still
    // run in the old scene. They run even when the load then cannot start.
    GameCore::current().events.publish(Restarting{});
    // A first choice that stands for free roam and test drives in it; for another game type the
    // level's own world replaces it below.
    game.concreteScene = game.testDrive ? testDriveWorld : PlayerModel::instance().SceneName();
    if (!leaveFor(inGameScene)) {
        return;
    }
    const Level& level = game.getCurrentLevel();
    const std::string vehicle = Registry::getSelectedVehicle();
    const bool freeRoam = level.gameType() == freeGameType;
    std::string event;
    if (freeRoam) {
        event = "Retry Training " + vehicle + " " + level.scene;
    } else {
        // Setting this after leaveFor is still in time, since the load completes in a later frame.
        game.concreteScene = level.concreteScene;
        event = "Retry Level " + vehicle + " " + std::to_string(level.id());
    }
    NativeController::trackEvent(event);
    saveTruckPositionInFreeRoam();
}

void GameMenuManager::ResetPosition() {
    Restart();
    // Must come after Restart, which in free roam saves the truck's position again; deleted
    // earlier, the position would be back.
    PlayerModel::instance().deleteSavedPositions();
}

void GameMenuManager::MenuButton() {
    playClick(Click::Plain);
    // When the load is refused, the job goes on and no position is saved.
    if (!leaveFor(menuScene)) {
        return;
    }
    saveTruckPositionInFreeRoam();
    GameManager::instance().breakJob();
}

// The truck still stands in the scene: the load just asked for completes in a later frame.
void GameMenuManager::saveTruckPositionInFreeRoam() {
    GameManager& game = GameManager::instance();
    // A test drive is left out even when the current level is free roam, so it does not overwrite
    // the saved position.
    if (game.getCurrentLevel().gameType() != freeGameType || game.testDrive) {
        return;
    }
    if (GameScript* script = GameScript::instance()) {
        script->saveVehiclePositionAndDirection();
    }
}

bool GameMenuManager::leaveFor(const std::string& sceneName) {
    if (!SceneManager::exists()) {
        Log::error("GameMenuManager: no scene manager to load \"" + sceneName + "\"");
        return false;
    }
    // Noted before the loading page closes them, as nothing else records which pages were up.
    // Handles are kept rather than pointers because a panel may be gone by the time the load ends.
    std::vector<Handle<GameObject>> shown;
    for (const Handle<GameObject>& panel : panels) {
        if (panel && panel->activeSelf()) {
            shown.push_back(panel);
        }
    }
    std::shared_ptr<SceneOperation> load = SceneManager::current().loadSceneAsync(sceneName);
    if (load == nullptr) {
        Log::error("GameMenuManager: the scene \"" + sceneName + "\" cannot be loaded; the game stays here");
        return false;
    }
    openPanel("LoadingPage");
    startRoutine(putBackIfFailed(std::move(load), std::move(shown)));
    return true;
}

// Once the new scene is in, this manager is gone with the old one; only a failed load comes back.
Routine GameMenuManager::putBackIfFailed(std::shared_ptr<SceneOperation> load,
                                         std::vector<Handle<GameObject>> shown) {
    // Both parameters are taken by value so that they live in the coroutine across its waits;
    // references would dangle once leaveFor returned.
    while (!load->isDone()) {
        co_await nextFrame();
    }
    if (!load->failed()) {
        co_return;
    }
    Log::error("GameMenuManager: loading the scene \"" + load->sceneName() +
               "\" failed; the game stays here");
    // Several pages may have been up together, such as the world map over the driving panel. So
    // each is switched on by itself; openPanel would leave only one.
    closeSpecificPanel("LoadingPage");
    for (const Handle<GameObject>& panel : shown) {
        if (panel) {
            panel->setActive(true);
        }
    }
}

} // namespace hb
