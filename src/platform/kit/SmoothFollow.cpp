#include "platform/kit/SmoothFollow.hpp"

#include "platform/core/Time.hpp"
#include "platform/kit/CameraClearance.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

// The share of the remaining gap closed in one frame of `deltaTime` at `rate` per second.
float closing(float rate, float deltaTime) {
    return 1.0f - std::exp(-std::max(rate, 0.0f) * deltaTime);
}

} // namespace

HB_DEFINE_BEHAVIOUR(SmoothFollow) {}

void SmoothFollow::onEnable() {
    // Back from another view: the lag starts again from wherever the camera now is.
    arm_ = -1.0f;
}

void SmoothFollow::lateUpdate() {
    Transform* followed = target.get();
    if (followed == nullptr) {
        return;
    }
    const float deltaTime = Time::deltaTime();
    // Framed where the picture draws it, so that it stands still on the screen between physics steps.
    const Vec3 goal = followed->renderPosition();
    const float wantedYaw = math::eulerAngles(followed->renderRotation()).y;
    const float wantedHeight = goal.y + height * distanceScale;

    const Transform& self = transform();
    if (self.position() != placed_) {
        arm_ = -1.0f; // moved from outside: the lag starts again from there
    }
    const float yaw = math::lerpAngle(self.eulerAngles().y, wantedYaw, closing(rotationDamping, deltaTime));
    // The lag runs on the arm's free end, so a pulled-in arm does not drag the height down with it.
    const float lagged = arm_ >= 0.0f ? freeHeight_ : self.position().y;
    place(goal, yaw, math::lerp(lagged, wantedHeight, closing(heightDamping, deltaTime)), arm_ >= 0.0f);
}

void SmoothFollow::snap() {
    if (const Transform* followed = target.get()) {
        const Vec3 goal = followed->renderPosition();
        place(goal, math::eulerAngles(followed->renderRotation()).y, goal.y + height * distanceScale, false);
    }
}

void SmoothFollow::place(Vec3 goal, float yaw, float cameraHeight, bool eased) {
    Vec3 wanted = goal - math::euler(0.0f, yaw, 0.0f) * math::forward * (distance * distanceScale);
    wanted.y = cameraHeight;
    freeHeight_ = cameraHeight;
    const Vec3 from = cameraPivot(goal);
    const Vec3 toWanted = wanted - from;
    const float full = glm::length(toWanted);
    Transform& self = transform();
    if (full < 1e-3f) {
        arm_ = 0.0f;
        self.setPosition(from);
        placed_ = self.position();
        return;
    }
    const float reach = clearReach(from, wanted, clearance);
    // In at once where something is in the way; out again only gently, so a passing post does not
    // make the picture pump.
    arm_ = !eased || reach < arm_ ? reach : math::lerp(arm_, reach, closing(easeOutRate, Time::deltaTime()));
    self.setPosition(from + toWanted / full * arm_);
    self.lookAt(goal);
    placed_ = self.position();
}

} // namespace hb
