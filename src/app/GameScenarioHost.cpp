#include "app/GameScenarioHost.hpp"

#include "platform/core/World.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb::app {

bool GameScenarioHost::setKey(const std::string& key, bool down) {
    return input_.keyEvent(key, down);
}

std::optional<glm::vec2> GameScenarioHost::locate(const PointerTarget& target) {
    if (const auto* pixel = std::get_if<glm::vec2>(&target)) {
        return *pixel;
    }
    const std::string& name = std::get<std::string>(target);
    for (GameObject* object : World::current().allObjects()) {
        if (object->name() != name || !object->activeInHierarchy()) {
            continue;
        }
        if (const auto* rect = object->getComponent<ui::RectTransform>()) {
            const auto corners = rect->worldCorners();
            return glm::vec2((corners[0] + corners[2]) * 0.5f);
        }
    }
    return std::nullopt;
}

void GameScenarioHost::pointerDown(glm::vec2 pixel) {
    input_.pointerDown(pixel, Pointer::mouseId);
}

void GameScenarioHost::pointerMove(glm::vec2 pixel) {
    input_.pointerMoved(pixel, Pointer::mouseId);
}

void GameScenarioHost::pointerUp(glm::vec2 pixel) {
    input_.pointerUp(pixel, Pointer::mouseId);
}

bool GameScenarioHost::screenshot(const std::string& file) {
    if (render_ == nullptr) {
        return false;
    }
    render_->requestScreenshot(file);
    return true;
}

} // namespace hb::app
