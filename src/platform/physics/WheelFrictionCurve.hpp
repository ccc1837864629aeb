#pragma once

#include "platform/core/FieldInfo.hpp"

namespace hb {

// Tyre grip against slip. Up to the extremum slip the tyre holds (it grips up to extremumValue times
// the load); beyond it the grip falls towards asymptoteValue, reached at asymptoteSlip and kept after.
// `stiffness` scales the whole curve (a wet or icy surface is < 1).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The grip factor (force / load) at a slip, either sign.
    float evaluate(float slip) const;
    // The most grip the tyre offers at a slip: extremumValue until the extremum, then the curve.
    float limit(float slip) const;

    static void describe(RecordBuilder<WheelFrictionCurve>& r);
};

} // namespace hb
