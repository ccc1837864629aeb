/*
 * Prunes the courses under this object to suit the mode. Both modes gather the marked direct
 * children; free roam destroys them all, while a level first drops the shared start position, then
 * keeps and activates the one course whose index equals the level id.
 */
#include "objectives/MissionManager.hpp"

#include "gamecore/Level.hpp"
#include "objectives/MissionContainerScript.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MissionManager) {
    type.method("SetAsFreeLevel", &MissionManager::SetAsFreeLevel);
    type.method<int>("SetLevel", &MissionManager::SetLevel);
}

// Looks at direct children only and keeps their order, which is what ties an index to a level id.
std::vector<MissionContainerScript*> MissionManager::containers() const {
    std::vector<MissionContainerScript*> found;
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* container = transform().child(i)->gameObject().getComponent<MissionContainerScript>()) {
            found.push_back(container);
        }
    }
    return found;
}

void MissionManager::SetAsFreeLevel() {
    for (MissionContainerScript* container : containers()) {
        World::current().destroy(container->gameObject());
    }
}

void MissionManager::SetLevel(int levelId) {
    // At once, so that the search for the start position later in this frame finds the level's own.
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().child(i)->gameObject();
        if (child.name() == "StartPosition") {
            World::current().destroyImmediate(child);
            // Stopping here matters: the removal has just changed the child list this loop walks.
            break;
        }
    }
    // Gathered before any course is removed, so the indices stay fixed. With three courses and id
    // 1, courses 0 and 2 go and 1 is activated; an id of 3 or -1 removes all three.
    const std::vector<MissionContainerScript*> all = containers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (static_cast<int>(i) != levelId) {
            World::current().destroy(all[i]->gameObject());
        }
    }
    if (levelId >= 0 && static_cast<std::size_t>(levelId) < all.size()) {
        all[static_cast<std::size_t>(levelId)]->gameObject().setActive(true);
    }
}

void MissionManager::SetLevel(const Level& level) {
    SetLevel(level.id());
}

} // namespace hb
