#pragma once

#include "platform/core/Math.hpp"

namespace hb {

class Transform;

// Swells an object's scale toward its start scale plus an amount and back, by a fixed fraction per
// update; the x component alone decides when it turns.
struct ScalePulse {
    Vec3 startScale{1.0f};
    bool back = false;

    void step(Transform& transform, Vec3 scaleSize, float scaleSpeed, float turnWithin);
};

} // namespace hb
