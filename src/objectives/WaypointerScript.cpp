#include "objectives/WaypointerScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(WaypointerScript) {
    type.method("updateArrowActivation", &WaypointerScript::updateArrowActivation);
}

namespace {
bool checkpointsLevel() {
    return GameManager::instance().getCurrentLevel().gameType() == "checkpoints";
}
} // namespace

bool WaypointerScript::arrowWanted() {
    return GameManager::instance().isJobStarted || checkpointsLevel();
}

void WaypointerScript::start() {
    localPos_ = transform().localPosition();
    if (transform().childCount() > 0) {
        arrow_ = &transform().child(0)->gameObject();
        arrow_->setActive(false);
        if (checkpointsLevel()) {
            arrow_->setActive(true);
        }
    }
    invokeRepeating("updateArrowActivation", 0.0f, 1.0f);
}

void WaypointerScript::updateArrowActivation() {
    GameObject* arrow = arrow_.get();
    GameManager& manager = GameManager::instance();
    const std::string type = manager.getCurrentLevel().gameType();
    if (arrow == nullptr || !(type == "checkpoints" || (type == "free" && manager.isJobStarted))) {
        return;
    }
    const bool running = Time::timeScale() != 0.0f;
    if (running && !arrow->activeSelf()) {
        arrow->setActive(true);
    } else if (!running && arrow->activeSelf()) {
        arrow->setActive(false);
    }
}

void WaypointerScript::update() {
    if (Time::timeScale() == 0.0f) {
        updateArrowActivation();
    }
    GameObject* arrow = arrow_.get();
    if (arrow == nullptr) {
        return;
    }
    const bool shown = arrowWanted();
    arrow->setActive(shown);
    if (shown) {
        const Vec3 toGoal = GameManager::instance().goalPosition - transform().position();
        if (glm::length(toGoal) > 1e-4f) {
            transform().setRotation(math::lookRotation(toGoal, math::up));
        }
    }
}

void WaypointerScript::SwitchCamera(Transform& camera) {
    transform().setParent(&camera, false);
    transform().setLocalPosition(localPos_);
}

} // namespace hb
