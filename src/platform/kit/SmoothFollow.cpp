#include "platform/kit/SmoothFollow.hpp"

#include "platform/core/Time.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

constexpr float groundLookHeight = 1.5f; // m above the target where the look for the ground starts
constexpr float groundClearance = 0.5f;  // m the camera keeps in front of the ground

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

    const Transform& self = transform();
    const float yaw = math::lerpAngle(self.eulerAngles().y, wantedYaw, closing(rotationDamping, deltaTime));
    const float cameraHeight = math::lerp(self.position().y, wantedHeight, closing(heightDamping, deltaTime));
    place(goal, yaw, cameraHeight);
}

void SmoothFollow::snap() {
    if (const Transform* followed = target.get()) {
        const Vec3 goal = followed->renderPosition();
        place(goal, math::eulerAngles(followed->renderRotation()).y, goal.y + height * distanceScale);
    }
}

void SmoothFollow::place(Vec3 goal, float yaw, float cameraHeight) {
    Vec3 position = goal - math::euler(0.0f, yaw, 0.0f) * math::forward * (distance * distanceScale);
    position.y = cameraHeight;
    Transform& self = transform();
    self.setPosition(clearOfTheGround(goal, position));
    self.lookAt(goal);
}

Vec3 SmoothFollow::clearOfTheGround(Vec3 target, Vec3 wanted) {
    LayerMask ground = 0;
    // The ground only: the truck's own parts lie on other layers, and the ray starts among them.
    for (const char* name : {"Terrain", "Asphalt"}) {
        if (const int layer = Physics::nameToLayer(name); layer >= 0) {
            ground |= LayerMask{1} << layer;
        }
    }
    // From a little above the target, so the road it stands on is not in the way.
    const Vec3 from = target + math::up * groundLookHeight;
    const Vec3 toCamera = wanted - from;
    const float length = glm::length(toCamera);
    RaycastHit hit;
    if (length > 1e-3f && Physics::raycast(from, toCamera / length, hit, length + groundClearance, ground)) {
        return from + toCamera / length * std::max(hit.distance - groundClearance, 0.0f);
    }
    return wanted;
}

} // namespace hb
