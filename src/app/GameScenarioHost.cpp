/*
 * Carries out scenario steps by feeding key and mouse events to input_, searching the current
 * world's objects by name and passing picture requests to render_. Each lookup searches afresh, so
 * no object is held from one step to the next. The result of a picture arrives later through a
 * callback, which adds failures to unwritten_.
 */
#include "app/GameScenarioHost.hpp"

#include "platform/core/World.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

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
        // Hidden objects and those without a RectTransform are passed over, so the first visible
        // UI object of that name is the one pressed.
        if (object->name() != name || !object->activeInHierarchy()) {
            continue;
        }
        if (const auto* rect = object->getComponent<ui::RectTransform>()) {
            const auto corners = rect->worldCorners();
            // Half the sum of two opposite corners is the middle: (100, 40) and (300, 80) give
            // (200, 60).
            return glm::vec2((corners[0] + corners[2]) * 0.5f);
        }
    }
    return std::nullopt;
}

std::optional<ScenarioHost::ObjectState> GameScenarioHost::inspect(const std::string& path) {
    const std::size_t slash = path.find('/');
    // "Canvas/Menu/Play" looks for an object named "Canvas" and then for "Menu/Play" below it.
    // Without a slash, npos makes this the whole path.
    const std::string name = path.substr(0, slash);
    GameObject* found = nullptr;
    for (GameObject* object : World::current().allObjects()) {
        // The first active match wins. An inactive one is kept only until an active one turns up,
        // so a scenario can still ask about a hidden object.
        if (object->name() == name &&
            (found == nullptr || (object->activeInHierarchy() && !found->activeInHierarchy()))) {
            found = object;
        }
    }
    if (found != nullptr && slash != std::string::npos) {
        Transform* child = found->transform().find(std::string_view(path).substr(slash + 1));
        found = child != nullptr ? &child->gameObject() : nullptr;
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    ObjectState state{found->activeInHierarchy(), {}};
    if (const auto* text = found->getComponent<ui::Text>()) {
        state.text = text->text;
    }
    return state;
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
    // Returning true means the picture was asked for, not that it was written. The file name is
    // captured by value because the callback can run after this call has returned, and this host
    // must outlive render_'s use of it.
    render_->requestScreenshot(file, [this, file](bool written) {
        if (!written) {
            unwritten_.push_back(file);
        }
    });
    return true;
}

} // namespace hb::app
