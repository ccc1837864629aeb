#include "vehicle/CargoLoad.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/Instantiate.hpp"

namespace hb {

void CargoLoad::load(const std::vector<Handle<Transform>>& templates, int index, const GameObject& owner) {
    if (index < 0 || templates.empty()) {
        return;
    }
    if (static_cast<std::size_t>(index) >= templates.size() || !templates[static_cast<std::size_t>(index)]) {
        Log::error(owner.name() + ": cargo index " + std::to_string(index) + " has no cargo template (" +
                   std::to_string(templates.size()) + " templates)");
        return;
    }
    const Transform& original = *templates[static_cast<std::size_t>(index)];
    GameObject& copy =
        instantiate(original.gameObject(), original.position(), original.rotation(), original.parent());
    copy.setLayer(original.gameObject().layer());
    copy.setActive(true);
    // Loaded on the move (a job taken while time stood still), the items ride at the speed of the bed
    // instead of being struck by it.
    if (const auto* carrier = owner.getComponent<Rigidbody>()) {
        std::vector<Rigidbody*> items;
        copy.getComponentsInChildren<Rigidbody>(items);
        for (Rigidbody* item : items) {
            item->setVelocity(carrier->pointVelocity(item->transform().position()));
        }
    }
    currentItems_ = copy;
    itemsCount_ = original.childCount();
    itemsCurrentCount_ = itemsCount_;
}

void CargoLoad::unload() {
    if (GameObject* items = currentItems_.get()) {
        destroy(*items);
        itemsCount_ = 0;
        itemsCurrentCount_ = 0;
        currentItems_.reset();
    }
}

std::optional<float> CargoLoad::itemLeftVolume(Collider& other, std::string_view tagName) {
    GameObject& item = other.gameObject();
    const int fallenLayer = Physics::nameToLayer(fallenItemLayer);
    // An item that fell off already (and came back) is not counted twice; with nothing aboard (no load,
    // or all of it lost) there is nothing to lose and no share to report.
    if (!item.compareTag(tagName) || itemsCurrentCount_ <= 0 ||
        (fallenLayer >= 0 && item.layer() == fallenLayer)) {
        return std::nullopt;
    }
    --itemsCurrentCount_;
    if (fallenLayer >= 0) {
        item.setLayer(fallenLayer);
    }
    item.transform().setParent(nullptr);
    destroy(item, fallenItemLifetime);
    return static_cast<float>(itemsCurrentCount_) * 100.0f / static_cast<float>(itemsCount_);
}

} // namespace hb
