#include "ui/GameMenuManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameMenuManager) {
    type.method("openPanel", &GameMenuManager::openPanel);
}

Handle<GameMenuManager> GameMenuManager::instance_;

void GameMenuManager::awake() {
    instance_ = this;
}

GameObject* GameMenuManager::findByName(const std::vector<Handle<GameObject>>& list, std::string_view name) {
    for (const Handle<GameObject>& entry : list) {
        if (entry && entry->name() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

GameObject* GameMenuManager::FindPanel(std::string_view name) {
    return instance_ ? findByName(instance_->panels, name) : nullptr;
}

GameObject* GameMenuManager::FindSimpleItem(std::string_view name) {
    return instance_ ? findByName(instance_->simpleUI_items, name) : nullptr;
}

void GameMenuManager::OpenPanel(const std::string& name) {
    if (instance_) {
        instance_->openPanel(name);
    }
}

void GameMenuManager::openPanel(const std::string& name) {
    GameObject* target = findByName(panels, name);
    for (const Handle<GameObject>& entry : panels) {
        if (entry && entry.get() != target) {
            entry->setActive(false);
        }
    }
    if (target != nullptr) {
        target->setActive(true);
    }
}

} // namespace hb
