/*
 * Streams sections of the world in and out as additive scenes and keeps the list of their names
 * for free roam. On awake() the comma-separated concreteScene is split, copied to savedScenes and
 * loaded; Load() and Unload() then change the world and, in free roam outside a test drive, the
 * list. saveCurrentSceneNames() joins the list again and hands it to GameManager and PlayerModel
 * when free roam is saved and on restart, pause or quit.
 */
#include "streaming/AdditiveSceneManager.hpp"

#include "gamecore/GameCore.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/SceneOperation.hpp"
#include "player/PlayerModel.hpp"

#include <algorithm>

namespace hb {

HB_DEFINE_BEHAVIOUR(AdditiveSceneManager) {
    type.method("saveCurrentSceneNames", &AdditiveSceneManager::saveCurrentSceneNames);
    type.method<const std::string&>("Load", &AdditiveSceneManager::Load);
    type.method<const std::string&>("Unload", &AdditiveSceneManager::Unload);
}

Handle<AdditiveSceneManager> AdditiveSceneManager::_instance;

namespace {
// For the last piece comma is npos, and substr() cuts the oversized count at the end of the text.
// "A,,B" gives "A", "" and "B"; an empty text gives one empty piece.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        pieces.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) {
            return pieces;
        }
        from = comma + 1;
    }
}
} // namespace

bool AdditiveSceneManager::freeRoamOutsideTestDrive() {
    GameManager& manager = GameManager::instance();
    std::string type = manager.getCurrentLevel().gameType();
    // Case does not matter, so "Free" matches too. The lambda takes an unsigned char because
    // tolower() is undefined for negative values other than EOF.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type == "free" && !manager.testDrive;
}

void AdditiveSceneManager::awake() {
    _instance = this;
    // With the truck's saved pose go the sections loaded now, enabled or not.
    freeRoamSaved_ = GameCore::current().events.subscribe<FreeRoamSaved>(
        FreeRoamSaved::Step::Streaming, [this](const FreeRoamSaved&) { saveCurrentSceneNames(); });
    // The order matters: the list is emptied before splittingSceneNames() fills it, and
    // startLoadScenes() reads the pieces that call leaves in scenesArray.
    savedScenes.clear();
    Log::info("<color=blue> adding scene " + PlayerModel::instance().SceneName() + "</color>");
    splittingSceneNames();
    startLoadScenes();
}

// This subscription lasts only while the component is enabled, unlike freeRoamSaved_, which is
// held from awake() to onDestroy().
void AdditiveSceneManager::onEnable() {
    reactions_.push_back(GameCore::current().events.subscribe<Restarting>(
        Restarting::Step::Callbacks, [this](const Restarting&) { saveCurrentSceneNames(); }));
}

void AdditiveSceneManager::onDisable() {
    reactions_.clear();
}

void AdditiveSceneManager::start() {
    GameCore::current().events.publish(SectionsLoading{true});
}

void AdditiveSceneManager::onDestroy() {
    freeRoamSaved_.reset();
    // The listener captures this object, so it has to be removed before the object goes. Zero
    // means there is none to remove.
    if (sceneLoadedListener_ != 0 && SceneManager::exists()) {
        SceneManager::current().removeSceneLoadedListener(sceneLoadedListener_);
    }
}

void AdditiveSceneManager::splittingSceneNames() {
    scenesArray = splitAtCommas(GameManager::instance().concreteScene);
    for (const std::string& piece : scenesArray) {
        Log::info("<color=blue> !!!!!!! " + piece + "</color>");
        savedScenes.push_back(piece);
    }
}

void AdditiveSceneManager::startLoadScenes() {
    if (GameManager::instance().concreteScene.empty()) {
        Log::error(
            "the concrete-scene string is empty: check the level's concreteScene in the \"Levels\" resource");
    }
    if (!SceneManager::exists()) {
        return;
    }
    SceneManager& scenes = SceneManager::current();
    for (const std::string& piece : scenesArray) {
        // An empty concreteScene arrives here as one empty piece. It is skipped, and only the
        // always-loaded scene below is requested.
        if (!piece.empty()) {
            loading_.push_back(scenes.loadSceneAsync(piece, LoadSceneMode::Additive));
        }
    }
    // This scene enters neither loading_ nor savedScenes, so it does not become part of the saved
    // string through this call.
    scenes.loadSceneAsync(alwaysLoadedScene, LoadSceneMode::Additive);
    sceneLoadedListener_ = scenes.addSceneLoadedListener(
        [this](Scene& scene, LoadSceneMode mode) { onSceneLoaded(scene, mode); }, this);
}

// This can run once for each scene that loads, so subscribers to SectionsLoading must accept a
// repeated false.
void AdditiveSceneManager::onSceneLoaded(Scene& scene, LoadSceneMode) {
    const std::string first = scenesArray.empty() ? "" : scenesArray.front();
    Log::info("<color=red> " + scene.name() + "\t" + first + " </color>");
    GameCore::current().events.publish(SectionsLoading{false});
}

// Holding the shared pointer by value keeps the operation alive over the frames of waiting. The
// scene is then looked up by name and made active only if it is found.
Routine AdditiveSceneManager::LoadYourAsyncScene(std::shared_ptr<SceneOperation> operation) {
    while (!operation->isDone()) {
        co_await nextFrame();
    }
    if (Scene* loaded = SceneManager::current().sceneByName(operation->sceneName())) {
        SceneManager::current().setActiveScene(*loaded);
    }
}

// Finished and null entries are dropped first, so the search can dereference what remains and a
// section loaded earlier does not block a new load.
bool AdditiveSceneManager::isOnItsWay(const std::string& sceneName) {
    std::erase_if(loading_,
                  [](const std::shared_ptr<SceneOperation>& load) { return !load || load->isDone(); });
    return std::ranges::any_of(loading_, [&](const auto& load) { return load->sceneName() == sceneName; });
}

void AdditiveSceneManager::Load(const std::string& sceneName) {
    // Asked again while it comes (a truck resuming its drive on a loader, two loaders in one frame),
    // a second copy would join the world beside the first.
    if (sceneName.empty() || !SceneManager::exists() ||
        SceneManager::current().sceneByName(sceneName) != nullptr || isOnItsWay(sceneName)) {
        return;
    }
    auto operation = SceneManager::current().loadSceneAsync(sceneName, LoadSceneMode::Additive);
    if (!operation) {
        return; // no such scene; the scene manager has said so
    }
    // The list takes its copy before the next line moves the pointer away. The name joins
    // savedScenes as the load begins, so a save made in the meantime already includes it.
    loading_.push_back(operation);
    startRoutine(LoadYourAsyncScene(std::move(operation)));
    if (freeRoamOutsideTestDrive()) {
        Log::info("<color=orange> Loading and adding scene " + sceneName + "</color>");
        savedScenes.push_back(sceneName);
    }
}

void AdditiveSceneManager::Unload(const std::string& sceneName) {
    if (sceneName.empty() || !SceneManager::exists() ||
        SceneManager::current().sceneByName(sceneName) == nullptr) {
        return;
    }
    SceneManager::current().unloadSceneAsync(sceneName);
    if (freeRoamOutsideTestDrive()) {
        Log::info("<color=red> UnLoading and removing scene " + sceneName + "</color>");
        // Only the first match is removed, so a name listed twice keeps one entry.
        if (auto it = std::find(savedScenes.begin(), savedScenes.end(), sceneName); it != savedScenes.end()) {
            savedScenes.erase(it);
        }
    }
}

// The string is cleared before the mode is checked, so outside free roam it ends up empty while
// the names held by GameManager and PlayerModel stay untouched. A list of "A" and "B" is saved as
// "A,B", the form splitAtCommas() takes apart.
void AdditiveSceneManager::saveCurrentSceneNames() {
    scenesString.clear();
    if (!freeRoamOutsideTestDrive()) {
        return;
    }
    for (std::size_t i = 0; i < savedScenes.size(); ++i) {
        scenesString += (i == 0 ? "" : ",") + savedScenes[i];
    }
    Log::info("<color=blue>Saving scenes string " + scenesString + "</color>");
    // With nothing to save, the names stored last are kept instead of being overwritten with an
    // empty string.
    if (scenesString.empty()) {
        return;
    }
    GameManager::instance().concreteScene = scenesString;
    PlayerModel::instance().setSceneName(scenesString);
}

// The argument is ignored, so the names are saved whichever value comes in.
void AdditiveSceneManager::onApplicationPause(bool) {
    saveCurrentSceneNames();
}

void AdditiveSceneManager::onApplicationQuit() {
    Log::info("Force quit");
    saveCurrentSceneNames();
}

} // namespace hb
