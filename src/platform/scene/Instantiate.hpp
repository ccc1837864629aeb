#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {

// Deep copies of an object tree: a resource template or any live object. References inside the
// tree point into the copy, references outside it are kept. The copy's behaviours wake (created,
// then enabled) before these return, as the copy joins the active scene or the given parent.

// At the original's local pose, at the root of the active scene.
GameObject& instantiate(const GameObject& original);
// Under `parent` at the original's local pose (keepWorldPose: at the original's world pose instead).
GameObject& instantiate(const GameObject& original, Transform* parent, bool keepWorldPose = false);
// At a world position and rotation, under `parent` or at the root of the active scene.
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// As the one above at the root of the active scene, but switched off: it wakes when it is switched on,
// as a copy made at that moment would. For copies made ahead of the moment they are needed.
GameObject& instantiateInactive(const GameObject& original, Vec3 position, Quat rotation);

// The same for a component: copies its object and returns the copy's matching component.
Behaviour& instantiateComponent(const Behaviour& component, Vec3 position, Quat rotation, Transform* parent);
template <class T>
requires std::is_base_of_v<Behaviour, T> T& instantiate(const T& component, Vec3 position, Quat rotation,
                                                        Transform* parent = nullptr) {
    return static_cast<T&>(instantiateComponent(component, position, rotation, parent));
}

} // namespace hb
