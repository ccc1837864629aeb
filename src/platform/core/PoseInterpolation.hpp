#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

#include <cstdint>
#include <vector>

namespace hb {

class Transform;

// The picture runs at the display's rate and the simulation in fixed steps of 0.02 s, so a body drawn
// where its last step left it moves one step in some frames and two in others. A tracked transform
// (the physics tracks its bodies) is drawn between the poses of its last two steps instead, as far
// along as the clock has gone into the next step, and whatever hangs below it is carried along.
// Nothing but the picture and the camera that frames it reads these poses: the rules and the physics
// keep the poses of the steps.
//
// A tracked transform that something other than the steps moved (a teleport, a reset, a body moved
// by a script) is drawn where it is, without a streak from its old place.
class PoseInterpolation {
public:
    // A rigid motion: where a pose as it is goes to as drawn.
    struct Correction {
        Quat rotation{1, 0, 0, 0};
        Vec3 translation{0.0f};

        Vec3 apply(Vec3 point) const { return rotation * point + translation; }
        bool identity() const;
    };

    void track(Transform& transform);
    void untrack(Transform& transform);
    bool tracks(const Transform& transform) const;

    // Around each fixed step: before it, a pose moved from outside the steps starts afresh; after it,
    // the step's poses become the latest and the latest the previous.
    void beforeStep();
    void afterStep();
    // The share of the next step the clock has covered, 0..1, set once the frame's steps have run.
    void setBlend(float blend) { blend_ = blend; }
    float blend() const { return blend_; }

    // The correction of a tracked transform for the frame, worked out once per frame (and again once
    // something moved it).
    Correction correction(const Transform& tracked, std::uint64_t frame);

private:
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
    };
    struct Entry {
        Handle<Transform> transform;
        Pose previous;
        Pose latest;
        Correction correction;
        std::uint64_t frame = 0;
        bool valid = false; // the cached correction belongs to `frame`
    };

    static Pose poseOf(const Transform& transform);
    static bool samePose(const Pose& a, const Pose& b);
    // The pose no longer is the latest step's: start afresh from where it is.
    static void restartIfMoved(Entry& entry, const Pose& now);

    std::vector<Entry> entries_;
    std::vector<int> free_;
    float blend_ = 1.0f;
};

} // namespace hb
