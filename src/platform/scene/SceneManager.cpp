/*
 * Queues scene loads and unloads and carries them out in sceneWork(), in the order of the
 * requests. A load passes through build(), which creates its objects outside any scene, then
 * join(), which makes the scene and attaches them, then notifyLoaded(). Plain loads do all this in
 * one pass, while asynchronous ones stop after build() and join in a later pass. loadSceneNow()
 * takes the same steps without the queue. A failed build creates no scene and leaves the loaded
 * ones as they were.
 */
#include "platform/scene/SceneManager.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/ObjectBuilder.hpp"
#include "platform/scene/internal/SceneDocuments.hpp"

#include <cassert>

namespace hb {
namespace {
SceneManager* currentManager = nullptr;

ProjectSettings loadSettings(const std::filesystem::path& root) {
    auto settings = ProjectSettings::load(root / "ProjectSettings.json");
    // load() has already logged the reason, so start-up goes on with the default tags and layers.
    return settings ? std::move(*settings) : ProjectSettings();
}
} // namespace

SceneManager::SceneManager(World& world, std::filesystem::path assetsRoot)
    : world_(world)
    , assets_(std::move(assetsRoot))
    , settings_(loadSettings(assets_.root()))
    , resources_(assets_, settings_)
    , documents_(std::make_unique<SceneDocuments>())
    , previous_(currentManager) {
    currentManager = this;
    world_.addSystem(*this);
}

SceneManager::~SceneManager() {
    world_.removeSystem(*this);
    // Roots built but not yet joined belong to no scene, so they have to be destroyed here.
    for (Request& request : requests_) {
        for (auto& root : request.built) {
            if (root) {
                world_.destroyImmediate(*root);
            }
        }
    }
    currentManager = previous_;
}

SceneManager& SceneManager::current() {
    assert(currentManager != nullptr && "no scene manager is set up");
    return *currentManager;
}

bool SceneManager::exists() {
    return currentManager != nullptr;
}

std::optional<std::filesystem::path> SceneManager::sceneFile(std::string_view name) const {
    std::string error;
    auto file = assets_.sceneFile(name, error);
    if (!file) {
        Log::error(error);
    }
    return file;
}

bool SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    auto file = sceneFile(name);
    if (file) {
        requests_.push_back({std::string(name), *file, mode, false, nullptr, {}});
    }
    return file.has_value();
}

Scene* SceneManager::loadSceneNow(std::string_view name, LoadSceneMode mode) {
    auto file = sceneFile(name);
    if (!file) {
        return nullptr;
    }
    Request request{std::string(name), *file, mode, false, nullptr, {}};
    if (!build(request)) {
        return nullptr;
    }
    Scene& scene = join(request);
    // Listeners can destroy the scene, for instance by a single loadSceneNow() of another one. The
    // handle number is therefore kept and looked up again, since the reference may no longer be
    // valid.
    const int handle = scene.handle();
    notifyLoaded(scene, mode);
    for (Scene* loaded : world_.scenes()) {
        if (loaded->handle() == handle) {
            return loaded;
        }
    }
    return nullptr; // a listener unloaded it again
}

std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto file = sceneFile(name);
    if (!file) {
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>(std::string(name));
    requests_.push_back({std::string(name), *file, mode, false, operation, {}});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    if (world_.findScene(name) == nullptr) {
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>(std::string(name));
    // The path and the mode are placeholders that an unload does not use. The name is looked up
    // again when the request runs, and the operation is marked failed if the scene has gone by
    // then.
    requests_.push_back({std::string(name), {}, LoadSceneMode::Additive, true, operation, {}});
    return operation;
}

Scene* SceneManager::activeScene() const {
    return world_.activeScene();
}

void SceneManager::setActiveScene(Scene& scene) {
    world_.setActiveScene(scene);
}

Scene* SceneManager::sceneByName(std::string_view name) const {
    return world_.findScene(name);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    return world_.scenes();
}

int SceneManager::addSceneLoadedListener(SceneLoaded listener, const Behaviour* owner) {
    const int id = nextListenerId_++;
    // The owner != nullptr flag is kept beside the handle because an empty handle alone could mean
    // either no owner or a destroyed one.
    listeners_.push_back(
        {id, std::move(listener), owner != nullptr, Handle<Behaviour>(const_cast<Behaviour*>(owner))});
    return id;
}

void SceneManager::removeSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void SceneManager::sceneWork() {
    // Requests made while this work runs (by hooks of a scene joining) wait for the next frame's.
    std::vector<Request> work;
    // Swapping the queue out also keeps the loop valid, as a hook or listener that requests a load
    // appends to requests_ and not to the vector being walked.
    work.swap(requests_);
    std::vector<Request> waiting;
    for (Request& request : work) {
        if (request.unload) {
            unload(request);
            continue;
        }
        if (!request.isBuilt) {
            if (!build(request)) {
                finish(request, true);
                continue;
            }
            // An asynchronous load asked for in frame 1 is built in that frame's pass, reports 0.9
            // and waits; the pass of frame 2 joins it at the earliest. Only requests with an
            // operation are kept this way, which is why the branch below can use the operation
            // without a null test.
            if (request.operation) {
                request.operation->progress_ = 0.9f;
                waiting.push_back(std::move(request));
                continue;
            }
        } else if (!request.operation->allowSceneActivation) {
            // A load held back by its caller does not block the requests behind it.
            waiting.push_back(std::move(request));
            continue;
        }
        Scene& scene = join(request);
        // The operation is marked done before the listeners run, so they already see it finished.
        finish(request, false);
        notifyLoaded(scene, request.mode);
    }
    // Waiting loads are older than requests made during this pass, so they go in front to keep the
    // order.
    requests_.insert(requests_.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
}

void SceneManager::prefetch(std::string_view name) {
    std::string error;
    if (auto file = assets_.sceneFile(name, error)) {
        documents_->prefetch(*file);
    }
}

void SceneManager::leaveDocumentsToTheProcessEnd() {
    SceneDocuments::leaveToTheProcessEnd();
}

bool SceneManager::build(Request& request) {
    std::string error;
    // The builder keeps pointers into the JSON until the field values are read, so this shared
    // pointer has to outlive it.
    const std::shared_ptr<const nlohmann::json> document = documents_->get(request.file, error);
    if (!document) {
        Log::error(error);
        return false;
    }
    try {
        ObjectBuilder builder(settings_, resources_, assets_);
        for (GameObject* root : builder.buildScene(*document)) {
            request.built.emplace_back(root);
        }
    } catch (const DataError& e) {
        Log::error(e.describe(request.file));
        return false;
    }
    request.isBuilt = true;
    return true;
}

Scene& SceneManager::join(Request& request) {
    Scene& scene = world_.createScene(request.name);
    if (request.mode == LoadSceneMode::Single) {
        for (Scene* old : world_.scenes()) {
            // Compares addresses, not names, so a scene can be reloaded while one of the same name
            // is loaded: the old one goes and the new one stays. The old scenes are destroyed
            // before the new roots are attached.
            if (old != &scene) {
                world_.destroyScene(*old);
            }
        }
        world_.setActiveScene(scene);
        world_.restartFixedSteps();
    }
    for (auto& root : request.built) {
        // A root may have been destroyed while the load was waiting, or while earlier roots were
        // being attached.
        if (root) {
            world_.attach(*root, scene);
        }
    }
    request.built.clear();
    return scene;
}

void SceneManager::unload(Request& request) {
    Scene* scene = world_.findScene(request.name);
    if (scene != nullptr) {
        world_.destroyScene(*scene);
    }
    finish(request, scene == nullptr);
}

void SceneManager::finish(Request& request, bool failed) {
    if (request.operation) {
        // A failed operation also reaches 1.0 and done, so code that waits for either does not
        // wait forever.
        request.operation->progress_ = 1.0f;
        request.operation->done_ = true;
        request.operation->failed_ = failed;
    }
}

void SceneManager::notifyLoaded(Scene& scene, LoadSceneMode mode) {
    const int handle = scene.handle();
    // The ids are copied first because a listener may add or remove others. With listeners 1, 2
    // and 3, if 1 removes 2 and adds 4, only 3 is still called for this scene.
    std::vector<int> ids;
    for (const Listener& l : listeners_) {
        ids.push_back(l.id);
    }
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) {
            continue;
        }
        if (it->owned && !it->owner) {
            listeners_.erase(it);
            continue;
        }
        // The listener may unload the scene or remove listeners: check both before each call.
        Scene* still = nullptr;
        for (Scene* loaded : world_.scenes()) {
            if (loaded->handle() == handle) {
                still = loaded;
            }
        }
        if (still == nullptr) {
            return;
        }
        // Called through a copy, since a listener that removes itself would otherwise destroy the
        // function while it runs.
        SceneLoaded call = it->call;
        call(*still, mode);
    }
}

} // namespace hb
