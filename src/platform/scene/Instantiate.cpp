/*
 * Copies an object tree and gives the copy its place in the world. An ObjectCloner makes the copy,
 * its pose and active state are set next, and joining a parent or the active scene comes last
 * because that step wakes its behaviours. The overloads differ in the pose they use and in whether
 * the copy starts switched off.
 */
#include "platform/scene/Instantiate.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/internal/ObjectCloner.hpp"

namespace hb {
namespace {
// Sets the copy's local pose for the given world pose under `parent`, then places it, which wakes it.
GameObject& place(GameObject& copy, Vec3 position, Quat rotation, Transform* parent) {
    Transform& t = copy.transform();
    if (parent != nullptr) {
        // World pose to local pose: under a parent turned 90 degrees about an axis, a world
        // rotation of 120 degrees about that axis becomes 30. The scale is left as cloned.
        t.setLocalPosition(parent->inverseTransformPoint(position));
        t.setLocalRotation(glm::inverse(parent->rotation()) * rotation);
        t.setParent(parent, false);
    } else {
        t.setLocalPosition(position);
        t.setLocalRotation(rotation);
        World::current().attach(copy, *World::current().activeScene());
    }
    return copy;
}
} // namespace

GameObject& instantiate(const GameObject& original) {
    return instantiate(original, nullptr, false);
}

GameObject& instantiate(const GameObject& original, Transform* parent, bool keepWorldPose) {
    ObjectCloner cloner;
    GameObject& copy = cloner.clone(original);
    if (keepWorldPose) {
        return place(copy, original.transform().position(), original.transform().rotation(), parent);
    }
    if (parent != nullptr) {
        copy.transform().setParent(parent, false);
    } else {
        // The active scene is dereferenced, so a copy without a parent needs one to exist.
        World::current().attach(copy, *World::current().activeScene());
    }
    return copy;
}

GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    ObjectCloner cloner;
    return place(cloner.clone(original), position, rotation, parent);
}

GameObject& instantiateInactive(const GameObject& original, Vec3 position, Quat rotation) {
    ObjectCloner cloner;
    GameObject& copy = cloner.clone(original);
    // Has to come before place, or the behaviours would wake as the copy joins the scene.
    copy.setActive(false);
    return place(copy, position, rotation, nullptr);
}

Behaviour& instantiateComponent(const Behaviour& component, Vec3 position, Quat rotation, Transform* parent) {
    ObjectCloner cloner;
    GameObject& copy = cloner.clone(component.gameObject());
    // The cloner maps each original to its copy, which picks the right component even when the
    // object has several of one type.
    auto* copied = static_cast<Behaviour*>(cloner.copies().at(&component));
    place(copy, position, rotation, parent);
    return *copied;
}

} // namespace hb
