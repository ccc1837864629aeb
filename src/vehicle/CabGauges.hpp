#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

class TruckController;

// The needles of the cab's dashboard: the speedometer's and the rev counter's, turned clockwise over
// their dials from the truck's speed and revs. It sits in the cab view, so it runs only while the
// driver's view shows them.
class CabGauges : public Behaviour {
    HB_BEHAVIOUR(CabGauges, Behaviour)

public:
    HB_FIELD(Handle<Transform>, speedNeedle, {});
    HB_FIELD(Handle<Transform>, revNeedle, {});
    HB_FIELD(float, sweep, 240.0f, Range{0, 360}, Unit{"deg"}); // from nought to full scale

    // A needle's turn about its dial's face for a share 0..1 of full scale: nought at the lower left.
    static float needleAngle(float share, float sweep);

    void lateUpdate() override;

private:
    Handle<TruckController> truck_;
};

} // namespace hb
