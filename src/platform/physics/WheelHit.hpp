#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace hb {

class Collider;

// Where a wheel touches the ground (WheelCollider::getGroundHit). The collider is a weak handle;
// its object's layer names the surface: layers.name(hit.collider->gameObject().layer()).
struct WheelHit {
    Handle<Collider> collider;
    Vec3 point{0.0f};          // world position of the contact
    Vec3 normal{0.0f};         // ground normal, world space
    Vec3 forwardDir{0.0f};     // rolling direction on the ground, steer included
    Vec3 sidewaysDir{0.0f};    // to the wheel's right on the ground
    float force = 0.0f;        // suspension load on the ground (N)
    float forwardSlip = 0.0f;  // (ground speed − wheel surface speed) / speed: > 0 braking, < 0 spinning
    float sidewaysSlip = 0.0f; // sideways speed / rolling speed; > 0 sliding to the right
};

} // namespace hb
