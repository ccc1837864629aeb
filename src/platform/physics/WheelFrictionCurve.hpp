#pragma once

#include "platform/core/FieldInfo.hpp"

namespace hb {

// Tyre grip against slip. Up to the extremum slip the tyre holds (it grips up to extremumValue times
// the load); beyond it the grip falls towards asymptoteValue, reached at asymptoteSlip and kept after.
// `stiffness` scales the whole curve (a wet or icy surface is < 1).
struct WheelFrictionCurve {
    HB_RECORD(WheelFrictionCurve)
    HB_FIELD(float, extremumSlip, 0.4f, Range{0, 10});
    HB_FIELD(float, extremumValue, 1.0f, Range{0, 10});
    HB_FIELD(float, asymptoteSlip, 0.8f, Range{0, 10});
    HB_FIELD(float, asymptoteValue, 0.5f, Range{0, 10});
    HB_FIELD(float, stiffness, 1.0f, Range{0, 10});

    // The grip factor (force / load) at a slip, either sign.
    float evaluate(float slip) const;
    // The most grip the tyre offers at a slip: extremumValue until the extremum, then the curve.
    float limit(float slip) const;
};

} // namespace hb
