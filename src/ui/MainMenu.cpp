#include "ui/MainMenu.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MainMenu) {
    type.method("LoadLevel", &MainMenu::LoadLevel);
    type.method("Exit", &MainMenu::Exit);
}

void MainMenu::LoadLevel(const std::string& name) {
    if (Loading) {
        Loading->setActive(true);
    }
    // A scene that does not load leaves the overlay away again, so the menu stays usable.
    if (!SceneManager::exists() || SceneManager::current().loadSceneNow(name) == nullptr) {
        Log::error("MainMenu: the scene \"" + name + "\" cannot be loaded");
        if (Loading) {
            Loading->setActive(false);
        }
    }
}

void MainMenu::Exit() {
    World::current().requestQuit();
}

} // namespace hb
