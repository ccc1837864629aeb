#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/FrameSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/HookList.hpp"
#include "platform/core/PoseInterpolation.hpp"
#include "platform/core/Scene.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

void logHookFailure(const Behaviour& b, const char* hook, const char* what);

// Everything that lives in a run: scenes, objects, behaviours, clocks, delayed calls and routines,
// and the frame loop that drives them. Game code reaches the one running world through current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // Runs one frame of the given wall-clock length, in the order of the frame.
    void frame(float unscaledDeltaTime);
    void addSystem(FrameSystem& system);
    void removeSystem(FrameSystem& system);
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

    // Scenes. A world starts with one empty scene, "Untitled", which is active.
    Scene& createScene(std::string name);
    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene& scene);
    Scene* findScene(std::string_view name) const;
    std::vector<Scene*> scenes() const; // every loaded scene except the persistent one
    Scene& persistentScene() { return *persistent_; }
    // Destroys every root of the scene at once and forgets the scene.
    void destroyScene(Scene& scene);
    // Places an unattached object (built from data) at the root of a scene; it wakes if active.
    void attach(GameObject& object, Scene& scene);
    // Moves a root object to the scene that survives scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Destruction: deferred to the end of the frame, after a delay of scaled time, or at once.
    void destroy(Object& object, float delay = 0.0f);
    void destroyImmediate(Object& object);

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours_) {
            if (b != nullptr && isFindable(*b, includeInactive)) {
                if (auto* t = dynamic_cast<T*>(b)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : behaviours_) {
            if (b != nullptr && isFindable(*b, includeInactive)) {
                if (auto* t = dynamic_cast<T*>(b)) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Every object in a scene, depth first in sibling order; inactive ones too.
    std::vector<GameObject*> allObjects() const;

    // Clocks (read through Time).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? Time_fixedDelta : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    // Starts the fixed steps afresh at the current time, as a single scene load does, so that a level
    // plays the same whichever scene came before it.
    void restartFixedSteps();
    bool inFixedStep() const { return inFixedStep_; }
    // Where the picture draws the bodies of the physics between their steps.
    PoseInterpolation& poseInterpolation() { return poseInterpolation_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Asks the game loop to end after this frame, whose store writes are committed as every frame's.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Used by Behaviour.
    void invoke(Behaviour& target, std::string_view method, float delay, float repeatRate);
    void cancelInvoke(const Behaviour& target, std::string_view method); // empty: all
    bool isInvoking(const Behaviour& target, std::string_view method) const;
    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Behaviour& owner);
    void setEnabled(Behaviour& behaviour, bool enabled);
    void addComponent(GameObject& object, Behaviour& component);
    void setActive(GameObject& object, bool active);
    void setParent(GameObject& child, GameObject* parent, bool worldPositionStays);

    // Runs a hook, logging what it throws instead of letting it end the frame.
    template <class F>
    static void guarded(Behaviour& b, const char* hook, F&& call);

private:
    static constexpr float Time_fixedDelta = 0.02f;

    struct InvokeEntry {
        Handle<Behaviour> target;
        const MethodInfo* method;
        double due;
        float rate; // < 0: once
        bool active;
    };
    struct RoutineEntry {
        Routine::Handle handle;
        Handle<Behaviour> owner;
        RoutineId id;
        std::uint64_t suspendedFrame;
        bool running;
        bool stopRequested;
    };

    friend class GameObject;
    GameObject& newObject(std::string name);
    static bool isFindable(const Behaviour& b, bool includeInactive);
    void refreshActive(GameObject& root);
    void wake(Behaviour& b);
    void sleep(Behaviour& b);
    void startRunning(Behaviour& b); // on the lists of its frame hooks
    void stopRunning(Behaviour& b);
    void flushStarts();
    template <class Hook>
    void forRunning(Hook hook);
    template <class Call>
    void runHook(HookList& list, Call call);
    void runInvokes();
    void resumeRoutines(bool endOfFrame);
    void runRoutine(std::size_t index);
    void finishRoutine(std::size_t index);
    void destroyObjectImmediate(GameObject& object);
    void destroyComponentImmediate(Behaviour& component);
    void forgetBehaviour(Behaviour& b);
    void processDestroys();
    void collectGarbage();
    void setSceneRecursive(GameObject& object, Scene* scene);
    void removeFromParentOrScene(GameObject& object);
    // Lists for the walks over a subtree (activation, destruction), kept for the next walk so that a
    // gate appearing or going in the middle of play allocates nothing; a hook may start a walk inside
    // another, so each takes a list of its own.
    using ObjectList = std::vector<Handle<GameObject>>;
    ObjectList takeObjectList();
    void keepObjectList(ObjectList list);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_; // creation order; null where destroyed
    std::size_t behaviourHoles_ = 0;
    std::uint64_t nextOrder_ = 0; // of the next behaviour to join
    HookList fixedUpdates_;
    HookList updates_;
    HookList lateUpdates_;
    HookList guis_;
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<Object>> destroyQueue_;
    struct TimedDestroy {
        Handle<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Behaviour>> componentGraveyard_;
    std::vector<GameObject*> objectsWithDeadComponents_;
    std::vector<ObjectList> spareObjectLists_;

    std::vector<InvokeEntry> invokes_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;

    std::vector<FrameSystem*> systems_;
    PoseInterpolation poseInterpolation_;

    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    double accumulator_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;

    World* previous_ = nullptr;
};

template <class F>
void World::guarded(Behaviour& b, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        logHookFailure(b, hook, e.what());
    } catch (...) {
        logHookFailure(b, hook, "unknown exception");
    }
}

// Shorthands for scripts.
void destroy(Object& object, float delay = 0.0f);
void destroyImmediate(Object& object);
void dontDestroyOnLoad(GameObject& object);
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return World::current().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return World::current().findObjectsOfType<T>(includeInactive);
}

} // namespace hb
