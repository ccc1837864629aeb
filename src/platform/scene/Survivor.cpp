/*
 * Decides whether an object can outlive its scene, or leave it as a duplicate, without taking
 * anything else along. Both entry points first ask sharers for a text of what else hangs on the
 * object. An empty text means the object belongs to the behaviour alone, and only then is the
 * whole object kept or destroyed. Otherwise the text goes into an error and the object stays.
 */
#include "platform/scene/Survivor.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/World.hpp"

#include <algorithm>

namespace hb::detail {
namespace {

// The survivor is matched by address, so a second component of its own type still counts as a
// sharer unless the parts cover that type.
bool isPart(const Behaviour& component, const Behaviour& survivor, SurvivorParts parts) {
    return &component == &survivor || std::any_of(parts.begin(), parts.end(), [&](const TypeInfo* part) {
        return component.type().isA(*part);
    });
}

// What shares the survivor's object: its parent, its children, the components that are not its parts.
std::string sharers(const Behaviour& survivor, SurvivorParts parts) {
    const GameObject& object = survivor.gameObject();
    std::string found;
    // Entries are joined by commas: a parent "A" and a child "B" give: the parent "A", the child
    // "B".
    auto add = [&](const std::string& what) { found += (found.empty() ? "" : ", ") + what; };
    if (const Transform* parent = object.transform().parent()) {
        add("the parent \"" + parent->gameObject().name() + "\"");
    }
    for (const Transform* child : object.transform().children()) {
        add("the child \"" + child->gameObject().name() + "\"");
    }
    for (const auto& component : object.components()) {
        if (!isPart(*component, survivor, parts)) {
            add(component->type().name);
        }
    }
    return found;
}

std::string whereIs(const Behaviour& survivor) {
    const GameObject& object = survivor.gameObject();
    const Scene* scene = object.scene();
    return survivor.type().name + " on \"" + object.name() + "\"" +
           (scene != nullptr ? " in the scene \"" + scene->name() + "\"" : "");
}

} // namespace

void keepAcrossSceneLoads(Behaviour& survivor, SurvivorParts parts) {
    if (const std::string shared = sharers(survivor, parts); !shared.empty()) {
        Log::error(whereIs(survivor) + " lives through scene loads only on an object of its own; it shares " +
                   shared + ", so it stays with its scene");
        return;
    }
    World::current().dontDestroyOnLoad(survivor.gameObject());
}

void removeSurvivorCopy(Behaviour& copy, SurvivorParts parts) {
    World& world = World::current();
    if (const std::string shared = sharers(copy, parts); !shared.empty()) {
        Log::error("the copy of " + whereIs(copy) + " removes only itself: its object also carries " +
                   shared);
        // Destroys the component alone, unlike the last line of this function, which takes the
        // object.
        world.destroy(copy);
        return;
    }
    // Quiet at once (a part such as a playing source stops), gone at the end of the frame.
    copy.gameObject().setActive(false);
    world.destroy(copy.gameObject());
}

} // namespace hb::detail
