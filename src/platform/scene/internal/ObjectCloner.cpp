/*
 * Builds a deep copy of an object tree in two passes. The first creates the objects and components
 * and notes each original with its copy in copies_. The second fills in the component fields, and
 * has to wait for the first because a field may refer to an object later in the tree.
 */
#include "platform/scene/internal/ObjectCloner.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace hb {

GameObject& ObjectCloner::clone(const GameObject& original) {
    copies_.clear();
    GameObject& copy = copyTree(original, nullptr);
    for (const auto& [from, to] : copies_) {
        if (const auto* component = dynamic_cast<const Behaviour*>(from)) {
            // Field access works on untyped pointers, so both sides are first brought to
            // Behaviour; an Object pointer need not hold the same address.
            copyFields(component->type().allFields(), static_cast<const Behaviour*>(component),
                       static_cast<Behaviour*>(to), copies_);
        }
    }
    return copy;
}

GameObject& ObjectCloner::copyTree(const GameObject& original, GameObject* parent) {
    GameObject& copy = GameObject::createUnattached(original.name());
    copies_[&original] = &copy;
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.setActive(original.activeSelf());
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
    if (parent != nullptr) {
        to.setParent(&parent->transform(), false);
    }
    for (const auto& component : original.components()) {
        // A component left out here or below gets no entry in copies_, so references to it keep
        // pointing at the original.
        if (!component->alive()) {
            continue;
        }
        if (!component->type().create) {
            Log::error("\"" + original.name() + "\": its " + component->type().name +
                       " cannot be copied, the type cannot be created by name");
            continue;
        }
        Behaviour& added = copy.addComponent(component->type().create());
        added.setEnabled(component->enabled());
        copies_[component.get()] = &added;
    }
    for (Transform* child : from.children()) {
        copyTree(child->gameObject(), &copy);
    }
    return copy;
}

} // namespace hb
