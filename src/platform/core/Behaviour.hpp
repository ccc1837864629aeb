#pragma once

#include "platform/core/MessageArg.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/TypeInfo.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

// A component of a scene object. Script components and the runtime's own (colliders, lights...)
// all derive from it. Hooks run only while it is enabled and its object is active in the hierarchy
// (created runs once, when the object is first active).
class Behaviour : public Object {
public:
    using BaseType = Behaviour;
    static const TypeInfo& staticType();
    virtual const TypeInfo& type() const { return staticType(); }

    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool compareTag(std::string_view tag) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Calls by name, on scaled time; they end with the behaviour.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking() const;
    bool isInvoking(std::string_view method) const;
    // Calls a registered method now; false (and an error logged) when the type has none of that name.
    bool callByName(std::string_view method, const MessageArg& arg = {});

    // Routines run until done, stopped, or the object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Hooks, in the order of the life of a behaviour.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onJointBreak(float /*breakForce*/) {}
    virtual void onGui() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // True between onEnable and onDisable, i.e. while frame hooks run.
    bool isRunning() const { return running_ && started_; }
    bool hasStarted() const { return started_; }

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false; // onEnable called without its onDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    std::size_t slot_ = 0;    // index in the world's behaviour list
    std::uint64_t order_ = 0; // when it joined the world: the order hooks run in
    unsigned frameHooks_ = 0; // FrameHook bits of the hook lists it is on while running
};

} // namespace hb
