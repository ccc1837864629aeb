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
    HB_FIELD(Handle<Transform>, target, {});
    HB_FIELD(float, distance, 10.0f, Range{0, 1000}, Unit{"m"});  // behind the target
    HB_FIELD(float, height, 5.0f, Range{-1000, 1000}, Unit{"m"}); // above the target
    HB_FIELD(float, heightDamping, 2.0f, Range{0, 100}, Unit{"1/s"});
    HB_FIELD(float, rotationDamping, 3.0f, Range{0, 100}, Unit{"1/s"});

    // The player's camera distance: every follow camera keeps `distance` and `height` × this.
    static inline float distanceScale = 1.0f;

    void lateUpdate() override;
};

} // namespace hb
