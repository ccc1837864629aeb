#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

// The chase camera: after every frame it places its object `distance` behind its target (measured
// flat) and `height` above it, looking at it. Turning and climbing are followed with a lag that
// closes the gap by the damping rate per second, the same at any frame rate. Without a target it
// stays where it is. It hangs on an arm from a point over the target: where the ground, a house, a
// rock or a tree lies between them, the arm pulls in at once in front of it, so the camera never sits
// inside anything and the target stays in view, and it eases out again once the way is clear.
class SmoothFollow : public Behaviour {
    HB_BEHAVIOUR(SmoothFollow, Behaviour)

public:
    HB_FIELD(Handle<Transform>, target, {});
    HB_FIELD(float, distance, 10.0f, Range{0, 1000}, Unit{"m"});  // behind the target
    HB_FIELD(float, height, 5.0f, Range{-1000, 1000}, Unit{"m"}); // above the target
    HB_FIELD(float, heightDamping, 2.0f, Range{0, 100}, Unit{"1/s"});
    HB_FIELD(float, rotationDamping, 3.0f, Range{0, 100}, Unit{"1/s"});
    HB_FIELD(float, clearance, 0.4f, Range{0.05, 5}, Unit{"m"});    // kept from anything solid
    HB_FIELD(float, easeOutRate, 2.0f, Range{0, 100}, Unit{"1/s"}); // back out after an obstacle

    // The player's camera distance: every follow camera keeps `distance` and `height` × this.
    static inline float distanceScale = 1.0f;

    void onEnable() override;
    void lateUpdate() override;
    // At once where the lag is heading: behind the target at its heading and height.
    void snap();

private:
    // Places the camera on the arm toward `wanted`; `eased` lets a lengthening arm ease out.
    void place(Vec3 goal, float yaw, float cameraHeight, bool eased);

    float arm_ = -1.0f;       // the arm's length last frame; below 0 before the first placement
    float freeHeight_ = 0.0f; // the height the camera would have with nothing in the way
    Vec3 placed_{0.0f};       // where it put the camera last
};

} // namespace hb
