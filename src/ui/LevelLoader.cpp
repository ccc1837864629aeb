/*
 * Switches on the entry of Levels that the stored level number points to, once at start. A number
 * outside the list or an empty entry is logged and shows no layout.
 */
#include "ui/LevelLoader.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LevelLoader) {}

void LevelLoader::start() {
    const Scene* active = World::current().activeScene();
    // Without an active scene the name is empty and matches neither word, so a layout is still
    // looked up.
    const std::string name = active != nullptr ? active->name() : std::string();
    if (name.find("Garage") != std::string::npos || name.find("Menu") != std::string::npos) {
        return;
    }
    const int id = PreferenceStore::current().getInt("LevelID");
    if (id < 0 || id >= static_cast<int>(Levels.size()) || !Levels[static_cast<std::size_t>(id)]) {
        Log::error("LevelLoader: the scene has no layout " + std::to_string(id));
        return;
    }
    GameObject& layout = *Levels[static_cast<std::size_t>(id)];
    layout.setActive(true);
    layout.transform().setParent(nullptr, true);
}

} // namespace hb
