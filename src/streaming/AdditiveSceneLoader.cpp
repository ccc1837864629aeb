/*
 * Prefetches the next section at start, then swaps sections through the AdditiveSceneManager when
 * a collider tagged "Player" enters. A flag holds back repeated loads.
 */
#include "streaming/AdditiveSceneLoader.hpp"

#include "platform/core/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneManager.hpp"
#include "streaming/AdditiveSceneManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(AdditiveSceneLoader) {
    type.method("clearLoaded", &AdditiveSceneLoader::clearLoaded);
}

void AdditiveSceneLoader::start() {
    if (!SceneToLoad.empty() && SceneManager::exists()) {
        SceneManager::current().prefetch(SceneToLoad);
    }
}

void AdditiveSceneLoader::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Player")) {
        return;
    }
    Log::info(std::string("Ontrigger") + (isLoaded_ ? "True" : "False"));
    AdditiveSceneManager* manager = AdditiveSceneManager::Instance();
    if (manager == nullptr) {
        return;
    }
    manager->Unload(SceneToUnload);
    if (!isLoaded_) {
        manager->Load(SceneToLoad);
        isLoaded_ = true;
        // For 4 seconds further entries still ask for the unload but start no load. The string
        // must match the name registered for clearLoaded() above.
        invoke("clearLoaded", reloadGuardSeconds);
    }
}

void AdditiveSceneLoader::clearLoaded() {
    isLoaded_ = false;
}

} // namespace hb
