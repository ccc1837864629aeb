#pragma once

#include "gamecore/Subscription.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hb {

class Scene;
class SceneOperation;
enum class LoadSceneMode;

// Streams the world sections of the in-game scene: loads those the game manager's concrete-scene
// string names (and "Bridges", always there), follows the loaders' loads and unloads, and in free
// roam saves the list, with the truck's pose and at a restart, so that the next start rebuilds the
// same world.
class AdditiveSceneManager : public Behaviour {
    HB_BEHAVIOUR(AdditiveSceneManager, Behaviour)

public:
    static constexpr const char* alwaysLoadedScene = "Bridges";

    static AdditiveSceneManager* Instance() { return _instance.get(); }

    std::vector<std::string> savedScenes; // sections counted as loaded, in the order they were added

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    void Load(const std::string& sceneName);
    void Unload(const std::string& sceneName);
    void saveCurrentSceneNames();

private:
    void splittingSceneNames();
    void startLoadScenes();
    void onSceneLoaded(Scene& scene, LoadSceneMode mode);
    Routine LoadYourAsyncScene(std::shared_ptr<SceneOperation> operation);
    // A load of the section asked for and not yet joined.
    bool isOnItsWay(const std::string& sceneName);
    static bool freeRoamOutsideTestDrive();

    static Handle<AdditiveSceneManager> _instance;
    std::vector<std::string> scenesArray;
    std::vector<std::shared_ptr<SceneOperation>> loading_;
    std::string scenesString;
    int sceneLoadedListener_ = 0;
    std::vector<Subscription> reactions_; // while enabled
    Subscription freeRoamSaved_;
};

} // namespace hb
