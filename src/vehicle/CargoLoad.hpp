#pragma once

#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Transform.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace hb {

class Collider;

// One cargo load in a truck bed or on a trailer: a live copy of a cargo template whose direct
// children are the items, and how many of them are still aboard.
class CargoLoad {
public:
    static constexpr const char* fallenItemLayer = "FalledItem";
    static constexpr float fallenItemLifetime = 20.0f; // seconds

    // Copies templates[index] beside it and wakes the copy. A negative index or an empty list loads
    // nothing; an index past the list is logged as an error naming the owner and loads nothing.
    void load(const std::vector<Handle<Transform>>& templates, int index, const GameObject& owner);
    // Destroys the live copy, if any, and forgets the counts.
    void unload();
    // A collider left the cargo volume. For a tagged item: counts it lost, lets it drop behind,
    // destroys it later, and gives the share of items still aboard in percent. Nothing for other
    // colliders, for items that fell off before, or while nothing is aboard (so an empty load never
    // divides by zero).
    std::optional<float> itemLeftVolume(Collider& other, std::string_view tagName);

    int itemsCount() const { return itemsCount_; }
    int itemsCurrentCount() const { return itemsCurrentCount_; }
    GameObject* currentItems() const { return currentItems_.get(); }

private:
    int itemsCount_ = 0;
    int itemsCurrentCount_ = 0;
    Handle<GameObject> currentItems_;
};

} // namespace hb
