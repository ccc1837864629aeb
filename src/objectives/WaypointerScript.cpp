#include "objectives/WaypointerScript.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(WaypointerScript) {
    type.field("tiltTowardsView", &WaypointerScript::tiltTowardsView).unit("deg");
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
        Vec3 toGoal = GameManager::instance().goalPosition - transform().position();
        toGoal.y = 0.0f;
        if (glm::length(toGoal) > 1e-4f) {
            aimLevel(glm::normalize(toGoal));
        }
    }
}

Vec3 WaypointerScript::planeNormal() const {
    // The follow camera looks at the arrow almost edge-on: its plane leans toward the viewer about
    // the view's level right-hand axis, so that it still reads as an arrow when it points sideways.
    const Transform* view = transform().parent();
    if (view == nullptr) {
        return math::up;
    }
    Vec3 right = view->right();
    right.y = 0.0f;
    if (glm::length(right) < 1e-4f) {
        return math::up;
    }
    return math::angleAxis(-tiltTowardsView, glm::normalize(right)) * math::up;
}

void WaypointerScript::aimLevel(Vec3 heading) {
    // Within the leaning plane, the one direction straight over the heading: the tip rises or falls
    // with the lean, but seen from above the arrow points at the goal exactly.
    const Vec3 normal = planeNormal();
    const Vec3 along = heading - math::up * (glm::dot(heading, normal) / glm::dot(math::up, normal));
    transform().setRotation(math::lookRotation(glm::normalize(along), normal));
}

void WaypointerScript::SwitchCamera(Transform& camera) {
    transform().setParent(&camera, false);
    transform().setLocalPosition(localPos_);
}

} // namespace hb
