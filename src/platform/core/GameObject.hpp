#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A named thing in a scene: tag, layer, active flag, transform and components.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene.
    static GameObject& create(std::string name = "GameObject");
    // A new object outside every scene: its behaviours get no hooks until it is placed in a scene
    // (World::attach) or under an object of one. Used to build objects from data before they wake.
    static GameObject& createUnattached(std::string name = "GameObject");

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool attached() const { return scene_ != nullptr; }
    // True from destroy() until the object is gone at the end of the frame.
    bool destroyPending() const { return destroyQueued_; }

    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    Behaviour& addComponent(std::unique_ptr<Behaviour> component);
    // Creates a component by its registered type; null (and an error logged) for an unknown type.
    Behaviour* addComponent(std::string_view typeName);

    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyQueued_) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyQueued_) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && attached()) {
            return nullptr;
        }
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && attached()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyQueued_) {
                out.push_back(t);
            }
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().getComponentsInChildren<T>(out, includeInactive);
        }
    }
    // This object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Calls the method on every behaviour of this object that registered it.
    void sendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Lookups over every loaded scene: active objects only.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::size_t slot_ = 0; // index in the world's object list
};

template <class T>
T* Behaviour::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Behaviour::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Behaviour::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}
template <class T>
std::vector<T*> Behaviour::getComponents() const {
    return gameObject_->getComponents<T>();
}
template <class T>
std::vector<T*> Behaviour::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    gameObject_->getComponentsInChildren<T>(out, includeInactive);
    return out;
}

} // namespace hb
