#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

// The chase camera: after every frame it places its object `distance` behind its target (measured
// flat) and `height` above it, looking at it. Turning and climbing are followed with a lag that
// closes the gap by the damping rate per second, the same at any frame rate. Without a target it
// stays where it is.
class SmoothFollow : public Behaviour {
    HB_BEHAVIOUR(SmoothFollow, Behaviour)

public:
    Handle<Transform> target;
    float distance = 10.0f;       // metres behind the target
    float height = 5.0f;          // metres above the target
    float heightDamping = 2.0f;   // per second
    float rotationDamping = 3.0f; // per second

    void lateUpdate() override;
};

} // namespace hb
