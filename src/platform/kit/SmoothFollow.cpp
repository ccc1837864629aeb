#include "platform/kit/SmoothFollow.hpp"

#include "platform/core/Time.hpp"

#include <cmath>

namespace hb {
namespace {

// The share of the remaining gap closed in one frame of `deltaTime` at `rate` per second.
float closing(float rate, float deltaTime) {
    return 1.0f - std::exp(-std::max(rate, 0.0f) * deltaTime);
}

} // namespace

HB_DEFINE_BEHAVIOUR(SmoothFollow) {}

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

    Transform& self = transform();
    const float yaw = math::lerpAngle(self.eulerAngles().y, wantedYaw, closing(rotationDamping, deltaTime));
    const float cameraHeight = math::lerp(self.position().y, wantedHeight, closing(heightDamping, deltaTime));

    Vec3 position = goal - math::euler(0.0f, yaw, 0.0f) * math::forward * (distance * distanceScale);
    position.y = cameraHeight;
    self.setPosition(position);
    self.lookAt(goal);
}

} // namespace hb
