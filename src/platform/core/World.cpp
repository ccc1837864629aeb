/*
 * Runs one game world: it owns the objects and scenes, and frame() advances the clocks and calls
 * component hooks, physics, timed calls, coroutines and rendering in a fixed order. Components
 * pass through wake(), flushStarts() and sleep(), which also keep the per-hook lists that frame()
 * runs. Hooks may create, destroy or reparent objects in the middle of a pass, so loops over
 * behaviours, invokes and routines go by index, and removing an entry there only marks or empties
 * it. collectGarbage() compacts those vectors and frees what was destroyed at the end of the
 * frame.
 */
#include "platform/core/World.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>

namespace hb {
namespace {
World* currentWorld = nullptr;
}

void logHookFailure(const Behaviour& b, const char* hook, const char* what) {
    Log::error(b.type().name + "." + hook + " on \"" + b.name() + "\" failed: " + what);
}

// Worlds nest like a stack: the newest is current and its destructor puts the previous one back,
// so they have to be destroyed in reverse order of creation.
World::World()
    : previous_(currentWorld) {
    currentWorld = this;
    persistent_ = &createScene("DontDestroyOnLoad");
    activeScene_ = &createScene("Untitled");
}

// Teardown still runs hooks, so currentWorld keeps pointing here until the last line; onDisable
// and onDestroy can reach the world through current().
World::~World() {
    sendApplicationQuit();
    for (auto& scene : scenes_) {
        while (!scene->roots_.empty()) {
            destroyObjectImmediate(*scene->roots_.back());
        }
    }
    // Objects from createUnattached() sit in no scene's roots, so the loop above does not reach
    // them.
    while (!objects_.empty()) {
        destroyObjectImmediate(*objects_.back());
    }
    // A coroutine handle does not own its frame, so clearing the vector alone would leak those
    // that have not finished.
    for (auto& entry : routines_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
    routines_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    currentWorld = previous_;
}

// Needs a living World, since the pointer is dereferenced unchecked; exists() tells whether there
// is one.
World& World::current() {
    return *currentWorld;
}
bool World::exists() {
    return currentWorld != nullptr;
}

// ---- frame -----------------------------------------------------------------------------------

template <class Hook>
void World::forRunning(Hook hook) {
    // The count is taken once, so behaviours added by a hook are not visited in this pass. Those
    // destroyed meanwhile leave a null slot, which keeps the indexes valid.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->isRunning()) {
            hook(*b);
        }
    }
}

template <class Call>
void World::runHook(HookList& list, Call call) {
    // Components added before this call have an order_ below nextOrder_; those a hook adds during
    // the pass get this value or a higher one.
    list.forEach(nextOrder_, call);
}

void World::frame(float unscaledDeltaTime) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDeltaTime;
    unscaledTime_ += unscaledDeltaTime;
    // Only scaled time is capped; unscaledTime_ takes the full delta. With a maximum of 0.1 and a
    // time scale of 2, a 0.5 s frame moves time_ by 0.2, so a long stall does not cause a burst of
    // fixed steps.
    float capped = std::min(unscaledDeltaTime, Time::maximumDeltaTime);
    deltaTime_ = capped * timeScale_;
    time_ += deltaTime_;

    for (FrameSystem* s : systems_) {
        s->beginFrame();
    }
    flushStarts();

    accumulator_ += deltaTime_;
    // Runs as many whole steps as the accumulated time covers. With a step of 0.02, a frame of
    // 0.05 gives two steps and leaves 0.01 for later. The small tolerance lets a sum that rounding
    // left just short of a step still count.
    while (accumulator_ + 1e-7 >= Time_fixedDelta) {
        accumulator_ -= Time_fixedDelta;
        fixedTime_ += Time_fixedDelta;
        inFixedStep_ = true;
        // Objects created in the previous step get their start() here, before their first
        // fixedUpdate().
        flushStarts();
        poseInterpolation_.beforeStep();
        runHook(fixedUpdates_, [](Behaviour& b) { guarded(b, "fixedUpdate", [&] { b.fixedUpdate(); }); });
        for (FrameSystem* s : systems_) {
            s->physicsStep(Time_fixedDelta);
        }
        poseInterpolation_.afterStep();
        inFixedStep_ = false;
    }
    // The leftover time as a fraction of a step: 0.01 of 0.02 blends by 0.5. The tolerance above
    // can leave the accumulator slightly below zero, hence the clamp.
    poseInterpolation_.setBlend(std::clamp(static_cast<float>(accumulator_ / Time_fixedDelta), 0.0f, 1.0f));
    // Scaled time and the fixed clock stay together even when a step was not due.
    flushStarts();

    runHook(updates_, [](Behaviour& b) { guarded(b, "update", [&] { b.update(); }); });
    resumeRoutines(false);
    runInvokes();
    runHook(lateUpdates_, [](Behaviour& b) { guarded(b, "lateUpdate", [&] { b.lateUpdate(); }); });

    for (FrameSystem* s : systems_) {
        s->sceneWork();
    }
    // Comes before rendering, so what was queued for destruction during the updates is gone when
    // the systems draw.
    processDestroys();

    for (FrameSystem* s : systems_) {
        s->render();
    }
    runHook(guis_, [](Behaviour& b) { guarded(b, "onGui", [&] { b.onGui(); }); });
    for (FrameSystem* s : systems_) {
        s->afterGui();
    }
    // This second pass serves only the routines waiting for the end of the frame, now that
    // rendering and onGui are done.
    resumeRoutines(true);
    for (FrameSystem* s : systems_) {
        s->endFrame();
    }
    collectGarbage();
}

// Systems run in the order they were added, and a second add of the same one is ignored. Only a
// pointer is kept, so a system must be removed before it dies, and not while frame() is looping
// over the list.
void World::addSystem(FrameSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void World::removeSystem(FrameSystem& system) {
    std::erase(systems_, &system);
}

void World::sendApplicationPause(bool paused) {
    forRunning(
        [&](Behaviour& b) { guarded(b, "onApplicationPause", [&] { b.onApplicationPause(paused); }); });
}

void World::sendApplicationQuit() {
    forRunning([](Behaviour& b) { guarded(b, "onApplicationQuit", [&] { b.onApplicationQuit(); }); });
}

// A scale of 0 freezes time_ and the fixed steps, while update() and the unscaled clock go on.
// Negative values become 0.
void World::setTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

// Drops the partial step and lines the fixed clock up with time_, so the next fixed step is due
// only after a whole step of new time.
void World::restartFixedSteps() {
    accumulator_ = 0;
    fixedTime_ = time_;
}

void World::flushStarts() {
    // A start may create objects whose starts join the queue; they run in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].get();
        if (b == nullptr) {
            continue;
        }
        // Cleared even when start() is skipped below, so a behaviour disabled before its start can
        // be queued again by the next wake().
        b->startQueued_ = false;
        if (!b->started_ && b->running_) {
            b->started_ = true;
            // Joins the hook lists before start() runs. If start() disables the behaviour, sleep()
            // takes it out again; in the other order it would be added after having been disabled.
            startRunning(*b);
            guarded(*b, "start", [&] { b->start(); });
        }
    }
    pendingStarts_.clear();
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::wake(Behaviour& b) {
    GameObject& object = b.gameObject();
    if (!b.awoken_) {
        b.awoken_ = true;
        guarded(b, "awake", [&] { b.awake(); });
        // awake() may have destroyed the component or deactivated its object, and then onEnable()
        // must not follow.
        if (!b.alive() || !object.activeInHierarchy()) {
            return;
        }
    }
    if (b.enabled_ && !b.running_) {
        b.running_ = true;
        // On the first enable the hook lists are left alone: flushStarts() adds the behaviour with
        // its start(), so no update() comes before it. Later enables join at once.
        if (b.started_) {
            startRunning(b);
        }
        guarded(b, "onEnable", [&] { b.onEnable(); });
        // Enabling, disabling and enabling again before the next flush leaves a single queue
        // entry, and so a single start().
        if (b.alive() && !b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            pendingStarts_.emplace_back(&b);
        }
    }
}

// Undoes wake() but leaves a pending start in the queue, where flushStarts() skips it if the
// behaviour is still not running. Routines are not stopped here, so disabling a component lets
// them go on.
void World::sleep(Behaviour& b) {
    if (b.running_) {
        b.running_ = false;
        stopRunning(b);
        guarded(b, "onDisable", [&] { b.onDisable(); });
    }
}

void World::startRunning(Behaviour& b) {
    const unsigned hooks = b.frameHooks_;
    if ((hooks & FrameHook::FixedUpdate) != 0) {
        fixedUpdates_.add(b, b.order_);
    }
    if ((hooks & FrameHook::Update) != 0) {
        updates_.add(b, b.order_);
    }
    if ((hooks & FrameHook::LateUpdate) != 0) {
        lateUpdates_.add(b, b.order_);
    }
    if ((hooks & FrameHook::OnGui) != 0) {
        guis_.add(b, b.order_);
    }
}

void World::stopRunning(Behaviour& b) {
    // Also called for behaviours that are in none of these lists, such as one disabled before its
    // start or one forgotten after sleep().
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) {
        list->remove(b, b.order_);
    }
}

void World::refreshActive(GameObject& root) {
    // Settle every flag of the subtree first, so hooks see a consistent hierarchy; then call hooks
    // on a snapshot, re-checking each object since a hook may change the tree under us.
    ObjectList changed = takeObjectList();
    auto settle = [&](auto& self, GameObject& o, bool parentActive) -> void {
        // An object is active only if it is attached, its own flag is set and its parent is
        // active. Only objects whose result flips are recorded, so hooks do not run for the rest.
        bool active = o.attached() && parentActive && o.activeSelf_;
        if (active != o.activeInHierarchy_) {
            o.activeInHierarchy_ = active;
            changed.emplace_back(&o);
        }
        for (Transform* child : o.transform_.children_) {
            self(self, child->gameObject(), active);
        }
    };
    Transform* parent = root.transform_.parent_;
    settle(settle, root, parent == nullptr || parent->gameObject().activeInHierarchy_);

    for (auto& handle : changed) {
        GameObject* o = handle.get();
        if (o == nullptr) {
            continue;
        }
        bool active = o->activeInHierarchy_;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Behaviour* b = o->components_[i].get();
            // Destroyed components stay in components_ until collectGarbage(), so they have to be
            // passed over here.
            if (b->destroyQueued_ && !b->alive()) {
                continue;
            }
            if (active) {
                // An earlier hook switched this object off again; the nested refresh has already
                // put its components to sleep, so waking the rest would be wrong.
                if (!o->activeInHierarchy_) {
                    break;
                }
                wake(*b);
            } else {
                sleep(*b);
                // Deactivating the object ends its routines for good; reactivating it does not
                // resume them.
                stopRoutines(*b);
            }
        }
    }
    keepObjectList(std::move(changed));
}

World::ObjectList World::takeObjectList() {
    if (spareObjectLists_.empty()) {
        ObjectList list;
        list.reserve(64);
        return list;
    }
    ObjectList list = std::move(spareObjectLists_.back());
    spareObjectLists_.pop_back();
    return list;
}

// clear() keeps the capacity, so later refreshes and destructions can reuse the storage without
// allocating.
void World::keepObjectList(ObjectList list) {
    list.clear();
    spareObjectLists_.push_back(std::move(list));
}

void World::setEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) {
        return;
    }
    // The wish is stored even while the object is inactive; refreshActive() acts on it through
    // wake() once the object becomes active.
    b.enabled_ = enabled;
    if (!b.gameObject_ || !b.gameObject_->activeInHierarchy_) {
        return;
    }
    if (enabled) {
        wake(b);
    } else {
        sleep(b);
    }
}

// Registers a component that the object owns; behaviours_ holds only a plain pointer. The back
// pointer, order, hook mask and slot are all set before wake(), because awake() may already use or
// destroy the component.
void World::addComponent(GameObject& object, Behaviour& component) {
    component.gameObject_ = &object;
    component.order_ = nextOrder_++;
    // A subclass without a type of its own may override hooks its type does not: it gets them all.
    const TypeInfo& type = component.type();
    component.frameHooks_ =
        type.cppType != nullptr && typeid(component) == *type.cppType ? type.frameHooks : FrameHook::All;
    component.slot_ = behaviours_.size();
    behaviours_.push_back(&component);
    if (object.activeInHierarchy_) {
        wake(component);
    }
}

void World::setActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) {
        return;
    }
    object.activeSelf_ = active;
    refreshActive(object);
}

// ---- objects and scenes ----------------------------------------------------------------------

GameObject& World::newObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    object->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

GameObject& GameObject::create(std::string name) {
    World& world = World::current();
    GameObject& object = world.newObject(std::move(name));
    world.attach(object, *world.activeScene());
    return object;
}

GameObject& GameObject::createUnattached(std::string name) {
    return World::current().newObject(std::move(name));
}

Scene& World::createScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextSceneHandle_++)));
    return *scenes_.back();
}

void World::setActiveScene(Scene& scene) {
    activeScene_ = &scene;
}

// With duplicate names the scene created first wins. The persistent scene is left out, so asking
// for it by name gives null.
Scene* World::findScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s.get() != persistent_ && s->name_ == name) {
            return s.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        if (s.get() != persistent_) {
            out.push_back(s.get());
        }
    }
    return out;
}

void World::destroyScene(Scene& scene) {
    if (&scene == persistent_) {
        return;
    }
    // Each pass takes the last root out of the list. Roots that an onDestroy() adds to this scene
    // are caught too, since the loop runs until none are left.
    while (!scene.roots_.empty()) {
        destroyObjectImmediate(*scene.roots_.back());
    }
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Keeps the scene's memory until the method returns, by which time activeScene_ has moved off
    // it.
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    // Falls back to the oldest remaining ordinary scene, or to a new empty one, so activeScene_
    // does not stay null.
    if (activeScene_ == &scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_) {
            if (s.get() != persistent_) {
                activeScene_ = s.get();
                break;
            }
        }
        if (activeScene_ == nullptr) {
            activeScene_ = &createScene("Untitled");
        }
    }
}

void World::setSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_.children_) {
        setSceneRecursive(child->gameObject(), scene);
    }
}

// An object is listed either among its parent's children or among its scene's roots, not both.
// This removes that entry but leaves scene_ as it was; attach() and setParent() update it
// afterwards.
void World::removeFromParentOrScene(GameObject& object) {
    Transform& t = object.transform_;
    if (t.parent_ != nullptr) {
        std::erase(t.parent_->children_, &t);
        t.relink(nullptr);
    } else if (object.scene_ != nullptr) {
        std::erase(object.scene_->roots_, &object);
    }
}

void World::attach(GameObject& object, Scene& scene) {
    removeFromParentOrScene(object);
    scene.roots_.push_back(&object);
    setSceneRecursive(object, &scene);
    object.transform_.markDirty();
    // Comes last because it runs hooks, which should find the roots, scene pointers and transform
    // already settled.
    refreshActive(object);
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, not just this object: a child cannot be in another scene than its
    // parent. destroyScene() refuses the persistent scene, which is what keeps the tree alive.
    GameObject* root = &object.transform_.root().gameObject();
    if (root->scene_ != persistent_) {
        attach(*root, *persistent_);
    }
}

void World::setParent(GameObject& child, GameObject* parent, bool worldPositionStays) {
    Transform& t = child.transform_;
    if (parent != nullptr && parent->transform_.isChildOf(t)) {
        Log::error("cannot parent \"" + child.name() + "\" under its own descendant \"" + parent->name() +
                   "\"");
        return;
    }
    // The limit also bounds the recursion in refreshActive(), setSceneRecursive() and
    // destroyObjectImmediate(), which go one call deeper for each level.
    if (parent != nullptr && parent->transform_.depth() + t.height() > Transform::maxDepth) {
        Log::error("cannot parent \"" + child.name() + "\" under \"" + parent->name() +
                   "\": objects would nest more than " + std::to_string(Transform::maxDepth) +
                   " levels deep");
        return;
    }
    // The world pose has to be read before unlinking, because it depends on the old parent.
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    Vec3 scale = t.lossyScale();
    // Without a new parent the child becomes a root of the scene it is already in; an unattached
    // one stays unattached.
    Scene* scene = parent != nullptr ? parent->scene_ : child.scene_;
    removeFromParentOrScene(child);
    if (parent != nullptr) {
        t.relink(&parent->transform_);
        parent->transform_.children_.push_back(&t);
    } else if (scene != nullptr) {
        scene->roots_.push_back(&child);
    }
    setSceneRecursive(child, scene);
    t.markDirty();
    if (worldPositionStays) {
        t.setPositionAndRotation(position, rotation);
        Vec3 parentScale = parent != nullptr ? parent->transform_.lossyScale() : Vec3(1.0f);
        // Local scale is the old world scale divided by the parent's: a world scale of 2 under a
        // parent of 4 becomes 0.5. The lower bound keeps a parent scale of 0 from dividing by
        // zero.
        t.setLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
    }
    refreshActive(child);
}

bool World::isFindable(const Behaviour& b, bool includeInactive) {
    const GameObject& o = b.gameObject();
    return o.attached() && !b.destroyQueued_ && (includeInactive || o.activeInHierarchy());
}

// Lists parents before their children, scene by scene, including inactive objects and the
// persistent scene. Unattached objects are missing, as no scene's roots lead to them.
std::vector<GameObject*> World::allObjects() const {
    std::vector<GameObject*> out;
    auto walk = [&](auto& self, GameObject& o) -> void {
        out.push_back(&o);
        for (Transform* child : o.transform_.children_) {
            self(self, child->gameObject());
        }
    };
    for (const auto& scene : scenes_) {
        for (GameObject* root : scene->roots_) {
            walk(walk, *root);
        }
    }
    return out;
}

GameObject* World::find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    for (const auto& scene : scenes_) {
        for (GameObject* root : scene->roots_) {
            // In a path the first part must name an active root and Transform::find() looks up the
            // rest: "A/B/C" needs a root "A" and searches it for "B/C". If that fails, the next
            // root of the same name is tried.
            if (slash != std::string_view::npos) {
                if (root->activeInHierarchy_ && root->name_ == nameOrPath.substr(0, slash)) {
                    Transform* t = root->transform_.find(nameOrPath.substr(slash + 1));
                    if (t != nullptr && t->gameObject().activeInHierarchy_) {
                        return &t->gameObject();
                    }
                }
                continue;
            }
            auto walk = [&](auto& self, GameObject& o) -> GameObject* {
                // Nothing below an inactive object can be active, so the whole branch is skipped.
                if (!o.activeInHierarchy_) {
                    return nullptr;
                }
                if (o.name_ == nameOrPath) {
                    return &o;
                }
                for (Transform* child : o.transform_.children_) {
                    if (GameObject* found = self(self, child->gameObject())) {
                        return found;
                    }
                }
                return nullptr;
            };
            if (GameObject* found = walk(walk, *root)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects()) {
        // Objects queued for destruction are left out at once, although they live on until
        // processDestroys().
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyQueued_) {
            out.push_back(o);
        }
    }
    return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (GameObject* o : allObjects()) {
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyQueued_) {
            return o;
        }
    }
    return nullptr;
}

// ---- destruction -----------------------------------------------------------------------------

void World::destroy(Object& object, float delay) {
    if (!object.alive()) {
        return;
    }
    if (delay > 0.0f) {
        timedDestroys_.push_back({Handle<Object>(&object), time_ + delay});
        return;
    }
    // The flag makes repeated calls harmless: an object enters the queue once however often it is
    // destroyed.
    if (auto* o = dynamic_cast<GameObject*>(&object)) {
        if (o->destroyQueued_) {
            return;
        }
        o->destroyQueued_ = true;
    } else if (auto* b = dynamic_cast<Behaviour*>(&object)) {
        if (b->destroyQueued_) {
            return;
        }
        b->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void World::destroyImmediate(Object& object) {
    if (!object.alive()) {
        return;
    }
    if (auto* o = dynamic_cast<GameObject*>(&object)) {
        destroyObjectImmediate(*o);
    } else if (auto* b = dynamic_cast<Behaviour*>(&object)) {
        destroyComponentImmediate(*b);
    }
}

// Cuts every route by which the world could still call this behaviour. It has to run before
// cutLifeline(), while the handles compared in cancelInvoke() and stopRoutines() still resolve.
// The slot is emptied rather than erased, so a forRunning() pass in progress keeps its indexes.
void World::forgetBehaviour(Behaviour& b) {
    cancelInvoke(b, {});
    stopRoutines(b);
    stopRunning(b);
    if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
        behaviours_[b.slot_] = nullptr;
        ++behaviourHoles_;
    }
}

void World::destroyComponentImmediate(Behaviour& b) {
    b.destroyQueued_ = true;
    sleep(b);
    // A component that was never woken has nothing to undo, so it gets no onDestroy().
    if (b.awoken_) {
        guarded(b, "onDestroy", [&] { b.onDestroy(); });
    }
    forgetBehaviour(b);
    b.cutLifeline();
    GameObject& owner = b.gameObject();
    // The component stays in its owner's list, since a loop over that list may be on the stack;
    // collectGarbage() takes it out. Each owner is noted once.
    if (std::find(objectsWithDeadComponents_.begin(), objectsWithDeadComponents_.end(), &owner) ==
        objectsWithDeadComponents_.end()) {
        objectsWithDeadComponents_.push_back(&owner);
    }
}

// Works in three passes over a snapshot: onDisable() for the whole subtree, then onDestroy(), then
// the unlinking. Hooks thus run while the tree is still linked, and handles allow for parts that a
// hook destroys on its own.
void World::destroyObjectImmediate(GameObject& root) {
    ObjectList subtree = takeObjectList();
    auto collect = [&](auto& self, GameObject& o) -> void {
        subtree.emplace_back(&o);
        for (Transform* child : o.transform_.children_) {
            self(self, child->gameObject());
        }
    };
    collect(collect, root);
    for (auto& handle : subtree) {
        if (GameObject* o = handle.get()) {
            o->destroyQueued_ = true;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                sleep(*o->components_[i]);
            }
        }
    }
    for (auto& handle : subtree) {
        if (GameObject* o = handle.get()) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Behaviour& b = *o->components_[i];
                if (b.alive() && b.awoken_) {
                    // Clearing the flag first gives each component one onDestroy(), even if the
                    // hook destroys the same tree again.
                    b.awoken_ = false;
                    guarded(b, "onDestroy", [&] { b.onDestroy(); });
                }
            }
        }
    }
    if (!root.alive()) {
        keepObjectList(std::move(subtree));
        return; // an onDestroy destroyed it already
    }
    removeFromParentOrScene(root);
    // Parents were collected before their children, so going backwards takes the children first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = it->get();
        if (o == nullptr) {
            continue;
        }
        for (auto& c : o->components_) {
            if (c->alive()) {
                forgetBehaviour(*c);
                c->cutLifeline();
            }
        }
        o->activeInHierarchy_ = false;
        o->cutLifeline();
        std::size_t slot = o->slot_;
        if (slot < objects_.size() && objects_[slot].get() == o) {
            // Fills the gap with the last object: removing slot 1 of five moves the object in slot
            // 4 to slot 1 and updates its slot_. The removed one waits in the graveyard, so
            // pointers still held on the stack stay valid until collectGarbage().
            std::swap(objects_[slot], objects_.back());
            objects_[slot]->slot_ = slot;
            graveyard_.push_back(std::move(objects_.back()));
            objects_.pop_back();
        }
    }
    keepObjectList(std::move(subtree));
}

void World::processDestroys() {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        // Already destroyed in some other way, for instance by a second timed call with a shorter
        // delay, so the entry is just dropped.
        if (!timedDestroys_[i].target) {
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (time_ >= timedDestroys_[i].due) {
            Object* target = timedDestroys_[i].target.get();
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            // This only puts the target into the queue handled below, so it still goes in this
            // frame.
            destroy(*target);
        } else {
            ++i;
        }
    }
    // Hooks run by a destruction may queue more; they go in the same frame.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (Object* target = destroyQueue_[i].get()) {
            destroyImmediate(*target);
        }
    }
    destroyQueue_.clear();
}

void World::collectGarbage() {
    // Must come before graveyard_ is cleared: an owner noted here may itself have been destroyed
    // in the same frame, and its pointer is good only while the graveyard holds it.
    for (GameObject* o : objectsWithDeadComponents_) {
        std::erase_if(o->components_, [&](std::unique_ptr<Behaviour>& c) {
            if (!c->alive()) {
                // Moved aside first, so component destructors run after erase_if has finished with
                // the vector.
                componentGraveyard_.push_back(std::move(c));
                return true;
            }
            return false;
        });
    }
    objectsWithDeadComponents_.clear();
    componentGraveyard_.clear();
    graveyard_.clear();
    if (behaviourHoles_ > 0) {
        // Closing the gaps keeps the order but shifts indexes, so slot_ is renumbered: with slot 1
        // empty, the behaviour in slot 2 moves to 1.
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->slot_ = i;
        }
        behaviourHoles_ = 0;
    }
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) {
        list->compact();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.active; });
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// ---- calls by name ---------------------------------------------------------------------------

void World::invoke(Behaviour& target, std::string_view method, float delay, float repeatRate) {
    const MethodInfo* info = target.type().findMethod(method);
    if (info == nullptr) {
        Log::error(target.type().name + " has no method \"" + std::string(method) +
                   "\" that can be called by name");
        return;
    }
    invokes_.push_back({Handle<Behaviour>(&target), info, time_ + std::max(0.0f, delay), repeatRate, true});
}

// An empty name matches all methods of the target. Entries are only switched off, because
// runInvokes() may be walking the vector.
void World::cancelInvoke(const Behaviour& target, std::string_view method) {
    for (auto& e : invokes_) {
        if (e.active && e.target.get() == &target && (method.empty() || e.method->name == method)) {
            e.active = false;
        }
    }
}

bool World::isInvoking(const Behaviour& target, std::string_view method) const {
    for (const auto& e : invokes_) {
        if (e.active && e.target.get() == &target && (method.empty() || e.method->name == method)) {
            return true;
        }
    }
    return false;
}

void World::runInvokes() {
    // Calls scheduled by an invoked method lie beyond this count and wait for the next frame, even
    // with no delay.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Repeating calls catch up when a frame spans several periods.
        for (int guard = 0; guard < 1000 && invokes_[i].active && time_ >= invokes_[i].due; ++guard) {
            Behaviour* target = invokes_[i].target.get();
            if (target == nullptr) {
                invokes_[i].active = false;
                break;
            }
            const MethodInfo* method = invokes_[i].method;
            // Updated before the call, so the method can cancel itself or be invoked anew. Adding
            // the rate to due, not to time_, keeps frame lengths from causing drift.
            if (invokes_[i].rate > 0.0f) {
                invokes_[i].due += invokes_[i].rate;
            } else {
                invokes_[i].active = false;
            }
            guarded(*target, method->name.c_str(), [&] { method->call(*target, {}); });
        }
    }
}

// ---- routines --------------------------------------------------------------------------------

RoutineId World::startRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) {
        return 0;
    }
    if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
        Log::error("cannot start a routine on the inactive object \"" + owner.name() + "\"");
        h.destroy();
        return 0;
    }
    RoutineId id = nextRoutineId_++;
    routines_.push_back({h, Handle<Behaviour>(&owner), id, frameCount_, false, false});
    runRoutine(routines_.size() - 1);
    return id;
}

void World::runRoutine(std::size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].handle;
    // Drops the previous wait, so only what the routine asks for during this run decides when it
    // resumes.
    h.promise().wait = {};
    h.resume();
    // The vector may have grown while it ran.
    RoutineEntry& e = routines_[index];
    e.running = false;
    e.suspendedFrame = frameCount_;
    if (h.done() || e.stopRequested) {
        // The exception lives in the promise, which finishRoutine() destroys with the frame, so it
        // has to be logged first.
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                Log::error("routine on \"" + (e.owner ? e.owner->name() : std::string("?")) +
                           "\" failed: " + ex.what());
            } catch (...) {
                Log::error("routine failed with an unknown exception");
            }
        }
        finishRoutine(index);
    }
}

void World::finishRoutine(std::size_t index) {
    RoutineEntry& e = routines_[index];
    if (e.running) {
        e.stopRequested = true; // it is on the stack; it goes when it next suspends
        return;
    }
    if (e.handle) {
        e.handle.destroy();
        // A null handle marks the entry as finished; it stays in place until collectGarbage(), so
        // indexes held by loops remain right.
        e.handle = nullptr;
    }
}

void World::stopRoutine(RoutineId id) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].id == id && routines_[i].handle) {
            finishRoutine(i);
        }
    }
}

void World::stopRoutines(const Behaviour& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].handle && routines_[i].owner.get() == &owner) {
            finishRoutine(i);
        }
    }
}

// Called twice per frame: after update() for waits on time or frames, and after rendering for
// end-of-frame waits. Routines started meanwhile lie beyond the count and are left for a later
// pass.
void World::resumeRoutines(bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle || e.running) {
            continue;
        }
        Behaviour* owner = e.owner.get();
        // A routine ends with its owner or when the owner's object turns inactive; merely
        // disabling the owner does not matter.
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            finishRoutine(i);
            continue;
        }
        const RoutineWait& wait = e.handle.promise().wait;
        bool due = false;
        // An end-of-frame wait may resume in the frame it began. The others need a later frame: a
        // routine that suspends in frame 7 with no particular wait is resumed in frame 8.
        if (endOfFrame) {
            due = wait.kind == Kind::EndOfFrame;
        } else if (e.suspendedFrame < frameCount_) {
            switch (wait.kind) {
            case Kind::ScaledSeconds:
                due = time_ >= wait.until;
                break;
            case Kind::RealSeconds:
                due = unscaledTime_ >= wait.until;
                break;
            case Kind::NextFrame:
                due = frameCount_ >= wait.frame;
                break;
            case Kind::None:
                due = true;
                break;
            case Kind::EndOfFrame:
                break;
            }
        }
        if (due) {
            runRoutine(i);
        }
    }
}

// ---- shorthands ------------------------------------------------------------------------------

void destroy(Object& object, float delay) {
    World::current().destroy(object, delay);
}
void destroyImmediate(Object& object) {
    World::current().destroyImmediate(object);
}
void dontDestroyOnLoad(GameObject& object) {
    World::current().dontDestroyOnLoad(object);
}

} // namespace hb
