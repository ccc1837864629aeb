#pragma once

#include "platform/core/EnumNames.hpp"
#include "platform/core/FrameSystem.hpp"
#include "platform/core/Object.hpp"
#include "platform/scene/AssetLocator.hpp"
#include "platform/scene/ProjectSettings.hpp"
#include "platform/scene/Resources.hpp"
#include "platform/scene/SceneOperation.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class SceneDocuments;

class Behaviour;
class GameObject;
class Scene;
class World;

enum class LoadSceneMode { Single, Additive };
HB_ENUM_NAMES(LoadSceneMode, Single, Additive)

// Loads scene files from assets/scenes/ into the world. A single load replaces every loaded scene
// (objects moved to the persistent scene with dontDestroyOnLoad stay), becomes the active scene and
// starts the fixed steps afresh; an additive load adds one. Loads requested during a frame happen in that
// frame's scene work; an asynchronous load is built in the scene work after its request and joins the world
// in a later frame. The scene-loaded notification runs after the new scene's created and enabled hooks and
// before its first-frame hooks. Also owns the project settings and the resource loader of the run.
class SceneManager final : public FrameSystem {
public:
    using SceneLoaded = std::function<void(Scene&, LoadSceneMode)>;

    // Reads <assetsRoot>/ProjectSettings.json (defaults, and an error logged, when it is missing or
    // wrong) and registers with the world.
    SceneManager(World& world, std::filesystem::path assetsRoot);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The one of the run.
    static SceneManager& current();
    static bool exists();

    const ProjectSettings& settings() const { return settings_; }
    const AssetLocator& assets() const { return assets_; }
    Resources& resources() { return resources_; }

    // Loads in this frame's scene work (in the next frame's when called outside a frame). False, with
    // an error logged, for a name that names no scene file.
    bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once, for start-up and tools; the new scene, or null (error logged).
    Scene* loadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with an error logged, for a name that names no scene file.
    std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name in the next scene work; null when none is loaded.
    std::shared_ptr<SceneOperation> unloadSceneAsync(std::string_view name);
    // Starts parsing the scene's file on a worker thread, for a load that comes soon; each scene
    // file is parsed once per run anyway. An unknown name does nothing here (its load says so).
    void prefetch(std::string_view name);
    // From now on the parsed scene files are left for the process's end to free, which takes them
    // at once; for a process that ends with its session (the game itself, not a test).
    static void leaveDocumentsToTheProcessEnd();

    Scene* activeScene() const;
    void setActiveScene(Scene& scene);
    Scene* sceneByName(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;
    int sceneCount() const { return static_cast<int>(loadedScenes().size()); }

    // A listener with an owner stops being called once the owner is destroyed.
    int addSceneLoadedListener(SceneLoaded listener, const Behaviour* owner = nullptr);
    void removeSceneLoadedListener(int id);

    void sceneWork() override;

private:
    struct Request {
        std::string name;
        std::filesystem::path file;
        LoadSceneMode mode;
        bool unload;
        std::shared_ptr<SceneOperation> operation; // null for a load within the frame
        std::vector<Handle<GameObject>> built;     // roots of a load built and waiting to join
        bool isBuilt = false;
    };
    struct Listener {
        int id;
        SceneLoaded call;
        bool owned;
        Handle<Behaviour> owner;
    };

    std::optional<std::filesystem::path> sceneFile(std::string_view name) const;
    bool build(Request& request);
    Scene& join(Request& request);
    void unload(Request& request);
    void notifyLoaded(Scene& scene, LoadSceneMode mode);
    static void finish(Request& request, bool failed);

    World& world_;
    AssetLocator assets_;
    ProjectSettings settings_;
    Resources resources_;
    std::unique_ptr<SceneDocuments> documents_; // parsed scene files, kept for the run
    std::vector<Request> requests_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    SceneManager* previous_ = nullptr;
};

} // namespace hb
