/*
 * Carries out the game object operations that reach beyond its own data: activation, lookups and
 * the joining of new components go through the current World, and a changed layer is announced
 * through the transform. A component named by type is created from the registry, then takes the
 * same path as a ready-made one. Bad layers, unknown types and unreceived required messages are
 * logged.
 */
#include "platform/core/GameObject.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"

namespace hb {

GameObject::GameObject(std::string name)
    : name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0..31");
        return;
    }
    if (layer != layer_) {
        layer_ = layer;
        transform_.notifyLayerChanged();
    }
}

void GameObject::setActive(bool active) {
    World::current().setActive(*this, active);
}

Behaviour& GameObject::addComponent(std::unique_ptr<Behaviour> component) {
    // Taken before the move empties the pointer; the component itself stays put on the heap, so
    // the reference remains valid.
    Behaviour& added = *component;
    components_.push_back(std::move(component));
    World::current().addComponent(*this, added);
    return added;
}

Behaviour* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (type == nullptr || !type->create) {
        Log::error("unknown component type \"" + std::string(typeName) + "\" for \"" + name_ + "\"");
        return nullptr;
    }
    return &addComponent(type->create());
}

void GameObject::sendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    // A receiver may add or remove components; walk by index and re-check.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour* b = components_[i].get();
        if (!b->alive()) {
            continue;
        }
        // Only live components whose type registered the method count as receivers. One appended
        // by a call is reached in this same pass, since the size is read again each time.
        if (const MethodInfo* info = b->type().findMethod(method)) {
            received = true;
            World::guarded(*b, info->name.c_str(), [&] { info->call(*b, arg); });
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::error("sendMessage \"" + std::string(method) + "\" to \"" + name_ + "\" has no receiver");
    }
}

GameObject* GameObject::find(std::string_view name) {
    return World::current().find(name);
}
GameObject* GameObject::findWithTag(std::string_view tag) {
    return World::current().findWithTag(tag);
}
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return World::current().findGameObjectsWithTag(tag);
}

} // namespace hb
