/*
 * Loads resource files into templates and caches them by path through handles, which read empty
 * once their object is destroyed. tryLoad() does the work: it looks in the cache, finds and parses
 * the file, and has an ObjectBuilder build it. The builder gets this loader too, so a build can
 * load further resources before it ends.
 */
#include "platform/scene/Resources.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/AssetLocator.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/JsonFile.hpp"
#include "platform/scene/ObjectBuilder.hpp"

#include <cassert>

namespace hb {
namespace {
Resources* currentResources = nullptr;
}

Resources::Resources(const AssetLocator& assets, const ProjectSettings& settings)
    : assets_(assets)
    , settings_(settings)
    , previous_(currentResources) {
    currentResources = this;
}

Resources::~Resources() {
    clear();
    currentResources = previous_;
}

Resources& Resources::current() {
    assert(currentResources != nullptr && "no scene manager is set up");
    return *currentResources;
}

bool Resources::exists() {
    return currentResources != nullptr;
}

void Resources::clear() {
    // Destroying a template needs the world; once that is gone, only the handles are dropped.
    if (World::exists()) {
        for (auto& [path, handle] : cache_) {
            if (GameObject* object = handle.get()) {
                World::current().destroyImmediate(*object);
            }
        }
    }
    cache_.clear();
}

const GameObject* Resources::load(std::string_view path) {
    std::string error;
    const GameObject* object = tryLoad(path, error);
    if (object == nullptr) {
        Log::error(error);
    }
    return object;
}

const GameObject* Resources::tryLoad(std::string_view path, std::string& error) {
    // An entry whose template was destroyed elsewhere counts as a miss, and the new build replaces
    // its handle below.
    if (auto cached = cache_.find(path); cached != cache_.end() && cached->second) {
        return cached->second.get();
    }
    auto file = assets_.resourceFile(path, error);
    if (!file) {
        return nullptr;
    }
    if (loading_.contains(path)) {
        error = file->generic_string() + ": the resource contains an instance of itself";
        return nullptr;
    }
    auto document = readJsonFile(*file, error);
    if (!document) {
        return nullptr;
    }
    loading_.emplace(path);
    GameObject* built = nullptr;
    try {
        ObjectBuilder builder(settings_, *this, assets_);
        built = &builder.buildResource(*document);
    } catch (const DataError& e) {
        error = e.describe(*file);
    }
    // Runs after a failed build as well; otherwise the next try would be refused as a resource
    // containing itself. Failures are not cached, so each later load reads the file again.
    loading_.erase(loading_.find(path));
    if (built != nullptr) {
        cache_[std::string(path)] = built;
    }
    return built;
}

std::string Resources::pathOf(const GameObject& object) const {
    for (const auto& [path, handle] : cache_) {
        if (handle.get() == &object) {
            return path;
        }
    }
    return {};
}

} // namespace hb
