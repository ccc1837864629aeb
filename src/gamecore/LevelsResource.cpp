/*
 * Loads the resource, finds its catalogue component and hands back the records. Each step that
 * fails throws with its own message, which Levels::instance catches and logs.
 */
#include "gamecore/LevelsResource.hpp"

#include "gamecore/LevelCatalogue.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/Resources.hpp"

#include <stdexcept>

namespace hb {

std::vector<Level> LevelsResource::load(const std::string& path) {
    if (!Resources::exists()) {
        throw std::runtime_error("no resource loader is running");
    }
    std::string error;
    const GameObject* file = Resources::current().tryLoad(path, error);
    if (file == nullptr) {
        throw std::runtime_error(error);
    }
    const LevelCatalogue* catalogue = file->getComponent<LevelCatalogue>();
    if (catalogue == nullptr) {
        throw std::runtime_error("the resource has no LevelCatalogue component");
    }
    // Returned by value, so the caller may move from the records while the component keeps its
    // own.
    return catalogue->levels;
}

} // namespace hb
