/*
 * Copies a physics wheel's world position and rotation onto its mesh in one direction, leaving the
 * mesh alone if either is missing.
 */
#include "vehicle/WheelMesh.hpp"

#include "platform/core/Transform.hpp"
#include "platform/physics/WheelCollider.hpp"

namespace hb {

void alignWheelMesh(const WheelCollider* wheel, Transform* mesh) {
    if (wheel == nullptr || mesh == nullptr) {
        return;
    }
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    wheel->getWorldPose(position, rotation);
    mesh->setPositionAndRotation(position, rotation);
}

} // namespace hb
