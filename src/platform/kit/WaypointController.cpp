/*
 * Keeps an index into a list of waypoints and turns an arrow toward the one it selects. An index
 * equal to the list's size means that all are reached; there is then no target and the arrow keeps
 * its last rotation.
 */
#include "platform/kit/WaypointController.hpp"

#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(WaypointController) {
    type.method("ChangeTarget", &WaypointController::ChangeTarget);
}

void WaypointController::start() {
    current_ = 0;
}

Transform* WaypointController::currentTarget() const {
    return current_ < waypoints.size() ? waypoints[current_].get() : nullptr;
}

void WaypointController::update() {
    GameObject* arrowObject = arrow.get();
    Transform* target = currentTarget();
    if (arrowObject == nullptr || target == nullptr) {
        return;
    }
    const Vec3 toTarget = target->position() - arrowObject->transform().position();
    // On top of the target there is no direction to look in, so the arrow stays as it was.
    if (glm::length(toTarget) > 1e-3f) {
        arrowObject->transform().setRotation(math::lookRotation(toTarget, math::up));
    }
}

// With three waypoints, the first three calls move the index to 3 and the fourth destroys the
// arrow and this controller.
void WaypointController::ChangeTarget() {
    if (current_ < waypoints.size()) {
        ++current_;
        return;
    }
    if (GameObject* arrowObject = arrow.get()) {
        World::current().destroy(*arrowObject);
    }
    World::current().destroy(*this);
}

} // namespace hb
