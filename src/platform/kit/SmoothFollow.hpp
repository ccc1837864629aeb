#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

// The chase camera: after every frame it places its object `distance` behind its target (measured
// flat) and `height` above it, looking at it. Turning and climbing are followed with a lag that
// closes the gap by the damping rate per second, the same at any frame rate. Without a target it
// stays where it is. It never goes into the ground: where the terrain or the road lies between the
// target and its place, it comes in closer, so the target stays in view.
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
    // At once where the lag is heading: behind the target at its heading and height.
    void snap();

private:
    // `wanted` pulled in front of the ground between the target and it.
    static Vec3 clearOfTheGround(Vec3 target, Vec3 wanted);
    void place(Vec3 goal, float yaw, float cameraHeight);
};

} // namespace hb
