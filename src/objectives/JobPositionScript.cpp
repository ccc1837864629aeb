/*
 * Tracks which truck colliders are inside the volume and turns the first entry and the last exit
 * into one visit. The object's tag holds the marker state: a repeating refresh sets it from the
 * current job, and the trigger handlers read it before they open or close anything.
 */
#include "objectives/JobPositionScript.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>

namespace hb {

HB_DEFINE_BEHAVIOUR(JobPositionScript) {
    type.method("refresh", &JobPositionScript::refresh);
}

bool JobPositionScript::isTruck(const Collider& collider) {
    if (collider.gameObject().layer() == Physics::nameToLayer(truckLayer)) {
        return true;
    }
    // Our trucks carry their bodies on the layer "Player": the level's own truck counts as well.
    const GameScript* script = GameScript::instance();
    const GameObject* truck = script != nullptr ? script->vehicle.get() : nullptr;
    // Climbs from the collider's own object to the root, so a collider on a wheel several levels
    // below the truck still matches.
    for (const Transform* part = &collider.transform(); truck != nullptr && part != nullptr;
         part = part->parent()) {
        if (&part->gameObject() == truck) {
            return true;
        }
    }
    return false;
}

bool JobPositionScript::isActive() const {
    return compareTag(activeTag);
}

void JobPositionScript::start() {
    if (GameScript* script = GameScript::instance()) {
        // Listed once only, even if the station is already among the script's positions.
        if (std::ranges::find(script->jobPositions, Handle<JobStation>(this)) == script->jobPositions.end()) {
            script->jobPositions.emplace_back(this);
        }
    }
    showMarker();
    invokeRepeating("refresh", refreshSeconds, refreshSeconds);
}

void JobPositionScript::refresh() {
    if (!compareTag(activeTag) && !compareTag(inactiveTag)) {
        return;
    }
    const GameManager& manager = GameManager::instance();
    // The destination is matched by object name. With no job, or a job without a destination, the
    // station becomes active again.
    const bool inactive = manager.currentJob && manager.currentJob->destination &&
                          manager.currentJob->destination->name() != gameObject().name();
    const char* wanted = inactive ? inactiveTag : activeTag;
    if (!compareTag(wanted)) {
        gameObject().setTag(wanted);
        showMarker();
    }
}

void JobPositionScript::showMarker() {
    if (activeMarker) {
        activeMarker->setActive(isActive());
    }
    if (inactiveMarker) {
        inactiveMarker->setActive(!isActive());
    }
}

void JobPositionScript::forgetGoneColliders() {
    // A collider destroyed or disabled inside the volume may never report its exit; left in the
    // list, it would keep the next entry from counting as the first.
    std::erase_if(inside_, [](const Handle<Collider>& c) { return !c || !c->isActiveAndEnabled(); });
}

void JobPositionScript::onTriggerEnter(Collider& other) {
    if (!isTruck(other)) {
        return;
    }
    forgetGoneColliders();
    const bool first = inside_.empty();
    inside_.emplace_back(&other);
    // Colliders are recorded while inactive too, so the event needs both an empty volume before
    // and an active station now. If three colliders enter in turn, only the first can raise it.
    if (first && isActive()) {
        GameManager::instance().enterJobPositionEvent(*this);
    }
}

void JobPositionScript::onTriggerExit(Collider& other) {
    if (!isTruck(other)) {
        return;
    }
    std::erase(inside_, Handle<Collider>(&other));
    forgetGoneColliders();
    if (inside_.empty() && isActive()) {
        if (GameScript* script = GameScript::instance()) {
            script->closeEnterJobPanel();
        }
    }
}

} // namespace hb
