/*
 * Drives the menu scene: which page is up, what the garage shows and sells, and how the player
 * leaves for a drive. openPage shows a page and records it in history_; goBack drops the last
 * entry and shows the one before. In the garage the carousel picks the vehicle and its name goes
 * into the Registry, where the bars, the price and the purchase read it, so it must be stored
 * before they are refreshed. A drive sets up the shared GameManager, then loads the scene behind
 * the loading page, and a routine restores the menu if that fails.
 */
#include "ui/MenuUI.hpp"

#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/Resources.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/Image.hpp"
#include "player/PlayerModel.hpp"
#include "services/MusicScript.hpp"
#include "services/SoundEffects.hpp"
#include "ui/CarSelect.hpp"
#include "ui/StateSwitcher.hpp"
#include "ui/TransformExtensions.hpp"

#include <cmath>

namespace hb {

// The casts choose between overloads; the index form of openPage is bound under a name of its own
// so that both can be reached.
HB_DEFINE_BEHAVIOUR(MenuUI) {
    type.method("openPage", static_cast<void (MenuUI::*)(const std::string&)>(&MenuUI::openPage));
    type.method("openPageIndex", static_cast<void (MenuUI::*)(int)>(&MenuUI::openPage));
    type.method("openPageAndKeepAnotherOnes",
                static_cast<void (MenuUI::*)(const std::string&)>(&MenuUI::openPageAndKeepAnotherOnes));
    type.method("closePage", static_cast<void (MenuUI::*)(const std::string&)>(&MenuUI::closePage));
    type.method("goBack", &MenuUI::goBack);
    type.method("confirmQuit", &MenuUI::confirmQuit);
    type.method("cancelQuit", &MenuUI::cancelQuit);
    type.method("nextVehicle", &MenuUI::nextVehicle);
    type.method("previousVehicle", &MenuUI::previousVehicle);
    type.method("buyVehicle", &MenuUI::buyVehicle);
    type.method("startGame", &MenuUI::startGame);
    type.method("testDrive", &MenuUI::testDrive);
}

Handle<MenuUI> MenuUI::instance_;

namespace {

// The three page and dialog names must match the scene objects exactly, since lookups compare
// whole names. With the loading page under another name, for example, goBack would no longer hold
// still during a load.
constexpr const char* loadingPageName = "LoadingPage";
constexpr const char* missionsPageName = "MissionsPage";
constexpr const char* quitQuestionName = "QuitDialog";
constexpr const char* trucksFolder = "Trucks/";
constexpr const char* testDriveWorld = "Mountains";

// The carousel object's name doubles as the vehicle's key in the catalogue and the Registry. Empty
// means there is no carousel or nothing selected in it.
std::string shownVehicleName() {
    CarSelect* carousel = CarSelect::instance();
    const GameObject* shown = carousel != nullptr ? carousel->selectedVehicle() : nullptr;
    return shown != nullptr ? shown->name() : std::string();
}

// The row object's name chooses the figure; a row with an unknown name gets 0 and so an empty bar.
float barOf(const Vehicle& vehicle, std::string_view row) {
    if (row == "EngineProperty") {
        return vehicle.engine;
    }
    if (row == "SpeedProperty") {
        return vehicle.speed;
    }
    if (row == "BreaksProperty") {
        return vehicle.brakes;
    }
    if (row == "ControlsProperty") {
        return vehicle.controls;
    }
    return 0.0f;
}

} // namespace

void MenuUI::start() {
    instance_ = this;
    GameManager& game = GameManager::instance();
    // GameManager is shared with the drives, so this replaces the world that a test drive or a
    // mission may have left there.
    game.concreteScene = PlayerModel::instance().SceneName();
    Log::info("---------->>" + game.concreteScene);
    for (const Handle<GameObject>& panel : panels) {
        if (auto* rect = panel ? panel->getComponent<ui::RectTransform>() : nullptr) {
            fitPanelToParentSize(*rect);
        }
    }
    const std::string shown = shownVehicleName();
    setNamePlate(shown);
    // What the garage shows is what it sells and drives, from the first frame on.
    if (!shown.empty()) {
        // Stored first, because the bars and the ownership state below look the vehicle up through
        // the Registry.
        Registry::setSelectedVehicle(shown);
        refreshVehicleProperties();
        setState();
        showModelNote(shown);
    }
    MusicScript::resume();
    // The home page lies at the bottom of the history, so that opening the missions page below
    // gives two entries and one step back leads home.
    if (history_.empty()) {
        history_.push_back(0);
    }
    // Back from a mission, the player lands on the mission map, one page above the home page.
    const std::shared_ptr<Level>& played = game.currentLevel;
    // The page is looked up beforehand because opening an unknown one would still close all the
    // others. A level with a negative id leaves the player on the home page.
    if (played && played->id() >= 0 && getPage(missionsPageName) >= 0) {
        openPage(missionsPageName);
    }
}

void MenuUI::onEnable() {
    refreshMoneyTexts();
    const std::string experience = std::to_string(PlayerModel::instance().getTotalExperience());
    for (const Handle<ui::Text>& text : experienceTexts) {
        if (text) {
            text->text = experience;
        }
    }
}

void MenuUI::onDestroy() {
    // Another controller may have taken over instance_ by now; only the one still registered
    // clears it.
    if (instance_.get() == this) {
        instance_.reset();
    }
}

void MenuUI::refreshMoneyTexts() {
    const std::string money = std::to_string(PlayerModel::instance().money()) + "$";
    for (const Handle<ui::Text>& text : moneyTexts) {
        if (text) {
            text->text = money;
        }
    }
}

int MenuUI::getPage(std::string_view name) const {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] && pages[i]->name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Changes what is visible and leaves history_ alone, which lets goBack and a failed load show a
// page without recording it again. An index out of range opens nothing and leaves the title and
// back button as they were.
void MenuUI::showPage(int index, bool andCloseAnotherOnes) {
    if (andCloseAnotherOnes) {
        for (const Handle<GameObject>& page : pages) {
            if (page) {
                page->setActive(false);
            }
        }
    }
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        return;
    }
    if (pages[index]) {
        pages[index]->setActive(true);
    }
    if (title) {
        title->setActive(index == 0);
    }
    if (backButton) {
        backButton->setActive(index != 0);
    }
}

void MenuUI::openPage(int index, bool andCloseAnotherOnes) {
    showPage(index, andCloseAnotherOnes);
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        return;
    }
    // Going home forgets the trail: 0, 2, 3 becomes just 0. Opening the page that is already last
    // adds no second entry, so one step back still leaves it.
    if (index == 0) {
        history_.assign(1, 0);
    } else if (history_.empty() || history_.back() != index) {
        history_.push_back(index);
    }
}

void MenuUI::openPage(const std::string& name, bool andCloseAnotherOnes) {
    openPage(getPage(name), andCloseAnotherOnes);
}

// Only hides the page; its history entry stays. An index of -1, from a name not found, does
// nothing.
void MenuUI::closePage(int index) {
    if (index >= 0 && index < static_cast<int>(pages.size()) && pages[index]) {
        pages[index]->setActive(false);
    }
}

void MenuUI::closePage(const std::string& name) {
    closePage(getPage(name));
}

bool MenuUI::quitQuestionShown() const {
    const GameObject* question = findElement(quitQuestionName);
    return question != nullptr && question->activeSelf();
}

void MenuUI::goBack() {
    // A running load would still replace the scene, so stepping back to a page under it would make
    // no sense.
    const int loading = getPage(loadingPageName);
    if (loading >= 0 && pages[loading] && pages[loading]->activeSelf()) {
        return;
    }
    // A second back press takes the question away again instead of quitting.
    if (quitQuestionShown()) {
        cancelQuit();
        return;
    }
    SoundEffects::play(&SoundEffects::buttonClick);
    // With 0, 2, 3 in the history, 3 is dropped and page 2 shown. The first entry is never dropped
    // here.
    if (history_.size() > 1) {
        history_.pop_back();
        showPage(history_.back(), true);
        return;
    }
    // Without a quit dialog among the elements, back on the last remaining page quits at once.
    if (GameObject* question = findElement(quitQuestionName)) {
        question->setActive(true);
        question->transform().setAsLastSibling();
    } else {
        confirmQuit();
    }
}

void MenuUI::confirmQuit() {
    Log::info("the player quits from the menu");
    World::current().requestQuit();
}

void MenuUI::cancelQuit() {
    if (GameObject* question = findElement(quitQuestionName)) {
        question->setActive(false);
    }
}

// Unset handles are skipped and the first match wins. Callers test for null, so a scene may leave
// out widgets it does not need.
GameObject* MenuUI::findElement(std::string_view name) const {
    for (const Handle<GameObject>& element : elements) {
        if (element && element->name() == name) {
            return element.get();
        }
    }
    return nullptr;
}

void MenuUI::fitPanelToParentSize(ui::RectTransform& panel) {
    if (!TransformExtensions::FitHeightToParent(panel)) {
        Log::error("MenuUI.fitPanelToParentSize: panel \"" + panel.gameObject().name() +
                   "\" needs a parent rectangle and a height");
    }
}

void MenuUI::setNamePlate(const std::string& text) {
    GameObject* plate = findElement("NameArea");
    Transform* child = plate != nullptr ? plate->transform().find("Text") : nullptr;
    if (auto* label = child != nullptr ? child->gameObject().getComponent<ui::Text>() : nullptr) {
        label->text = text;
    }
}

// This lookup can write: a stored selection unknown to the catalogue is replaced by the vehicle on
// show. The result is still null when that one is not in the catalogue either.
const Vehicle* MenuUI::selectedCatalogueVehicle() {
    const Vehicles& vehicles = Vehicles::instance();
    if (vehicles.getByName(Registry::getSelectedVehicle()) == nullptr) {
        const std::string shown = shownVehicleName();
        if (!shown.empty()) {
            Registry::setSelectedVehicle(shown);
        }
    }
    return vehicles.getByName(Registry::getSelectedVehicle());
}

void MenuUI::refreshVehicleProperties() {
    GameObject* properties = findElement("Properties");
    if (properties == nullptr) {
        return;
    }
    for (Transform* row : properties->transform().children()) {
        const Vehicle* vehicle = selectedCatalogueVehicle();
        if (vehicle == nullptr) {
            return;
        }
        // Twelfths, halves to even.
        const float twelfths = std::nearbyint(barOf(*vehicle, row->gameObject().name()) * 12.0f);
        Transform* bar = row->find("PropertiesLoadBar");
        if (auto* image = bar != nullptr ? bar->gameObject().getComponent<ui::Image>() : nullptr) {
            // A figure of 0.55 gives 6.6 twelfths, rounded to 7, so the bar fills to 7/12, about
            // 0.58. The clamp keeps figures below 0 or above 1 within the bar.
            image->fillAmount = std::clamp(twelfths / 12.0f, 0.0f, 1.0f);
        }
    }
}

// Works on the Registry's selection, so callers store that first. State 0 stands for owned, state
// 1 for on sale with its price.
void MenuUI::setState() {
    GameObject* element = findElement("VehicleState");
    auto* state = element != nullptr ? element->getComponent<StateSwitcher>() : nullptr;
    const Vehicle* vehicle = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    if (state == nullptr || vehicle == nullptr) {
        return;
    }
    if (vehicle->isOwned()) {
        state->SwitchState(0);
        return;
    }
    state->SwitchState(1);
    if (state->states.size() > 1 && state->states[1]) {
        if (auto* price = state->states[1]->getComponentInChildren<ui::Text>(true)) {
            price->text = std::to_string(vehicle->price) + "$";
        }
    }
}

// The conditions are tested left to right with spendMoney last, so money is taken only for a
// catalogue vehicle the player does not own yet.
void MenuUI::buyVehicle() {
    const Vehicle* vehicle = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    // Owning it already, the player would pay a second time for nothing.
    if (vehicle == nullptr || vehicle->isOwned() || !PlayerModel::instance().spendMoney(vehicle->price)) {
        SoundEffects::play(&SoundEffects::buttonClickFail);
        return;
    }
    // Ownership and balance change before the widgets are refreshed, because setState asks isOwned
    // again to swap the price for the owned state.
    vehicle->buy();
    refreshMoneyTexts();
    setState();
    SoundEffects::play(&SoundEffects::buttonClick2);
}

void MenuUI::nextVehicle() {
    changeVehicle(true);
}

void MenuUI::previousVehicle() {
    changeVehicle(false);
}

void MenuUI::changeVehicle(bool forward) {
    CarSelect* carousel = CarSelect::instance();
    if (carousel == nullptr) {
        return;
    }
    // The carousel moves first; everything after it works from the name then on show.
    if (forward) {
        carousel->moveNext();
    } else {
        carousel->movePrevious();
    }
    const std::string shown = shownVehicleName();
    Registry::setSelectedVehicle(shown);
    refreshVehicleProperties();
    const Vehicle* vehicle = Vehicles::instance().getByName(shown);
    // A vehicle missing from the catalogue has no brand, so its object name goes on the plate.
    setNamePlate(vehicle != nullptr ? vehicle->brand : shown);
    SoundEffects::play(&SoundEffects::carChangeSound);
    setState();
    showModelNote(shown);
    // Clears the workshop message that canDrive may have left for the previous vehicle.
    showGarageMessage("");
}

// The marker object is searched for in the carousel's model, so the note stays hidden unless that
// model is the vehicle asked about.
void MenuUI::showModelNote(const std::string& vehicleName) {
    GameObject* note = findElement("ModelNote");
    CarSelect* carousel = CarSelect::instance();
    const GameObject* shown = carousel != nullptr ? carousel->selectedVehicle() : nullptr;
    if (note != nullptr) {
        note->setActive(shown != nullptr && shown->name() == vehicleName &&
                        shown->transform().find("Stand-in") != nullptr);
    }
}

// An empty text hides the message.
void MenuUI::showGarageMessage(const std::string& text) {
    GameObject* message = findElement("GarageMessage");
    if (message == nullptr) {
        return;
    }
    message->setActive(!text.empty());
    if (auto* label = message->getComponentInChildren<ui::Text>(true)) {
        label->text = text;
    }
}

// A vehicle whose truck is not built yet cannot be driven: the garage says so and stays.
bool MenuUI::canDrive(const std::string& vehicleName) {
    // Stays empty when the name is empty or there are no Resources, since tryLoad is then skipped;
    // the warning ends without a reason in that case.
    std::string error;
    if (!vehicleName.empty() && Resources::exists() &&
        Resources::current().tryLoad(trucksFolder + vehicleName, error) != nullptr) {
        return true;
    }
    Log::warning("the garage cannot start a drive with \"" + vehicleName + "\": " + error);
    showGarageMessage("The " + vehicleName + " is still in the workshop: it cannot be driven yet.");
    SoundEffects::play(&SoundEffects::buttonClickFail);
    return false;
}

// Clears the flag because an earlier test drive may have left it set. concreteScene is not
// touched, whereas testDrive puts in its own world.
void MenuUI::startGame(const std::string& levelName) {
    if (!canDrive(shownVehicleName())) {
        return;
    }
    GameManager::instance().testDrive = false;
    loadLevel(levelName);
}

void MenuUI::testDrive(const std::string& levelName) {
    if (!canDrive(shownVehicleName())) {
        return;
    }
    // Flag and world are set before loadLevel, which starts the load at once.
    GameManager& game = GameManager::instance();
    game.testDrive = true;
    game.concreteScene = testDriveWorld;
    loadLevel(levelName);
}

// Free roam and test drive load the same scene and differ only in what GameManager holds. The
// level, made for the vehicle on show, is set before the load begins.
void MenuUI::loadLevel(const std::string& /*name*/) {
    GameManager::instance().setCurrentLevel(GameManager::freeRoamLevel(shownVehicleName()));
    loadBehindTheLoadingPage(GameManager::freeRoamScene);
}

// Opening the loading page also records it in the history, and backIfTheLoadFailed relies on
// finding it there. Without a SceneManager the load is null, which the routine treats as failed.
void MenuUI::loadBehindTheLoadingPage(const std::string& sceneName) {
    openPage(loadingPageName);
    std::shared_ptr<SceneOperation> load =
        SceneManager::exists() ? SceneManager::current().loadSceneAsync(sceneName) : nullptr;
    // The routine outlives this call, so it takes the operation and the name by value; a reference
    // to the caller's string could dangle.
    startRoutine(backIfTheLoadFailed(std::move(load), sceneName));
}

// Once the new scene is in, this controller is gone with the menu; only a failed load comes back,
// to the page the player left.
Routine MenuUI::backIfTheLoadFailed(std::shared_ptr<SceneOperation> load, std::string sceneName) {
    while (load != nullptr && !load->isDone()) {
        co_await nextFrame();
    }
    if (load != nullptr && !load->failed()) {
        co_return;
    }
    Log::error("MenuUI: the scene \"" + sceneName + "\" cannot be loaded; the menu stays");
    // With 0, 3 and the loading page in the history, the last is dropped and page 3 comes back. If
    // another page was opened meanwhile, it is the last entry and stays.
    if (history_.size() > 1 && history_.back() == getPage(loadingPageName)) {
        history_.pop_back();
    }
    showPage(history_.empty() ? 0 : history_.back(), true);
}

} // namespace hb
