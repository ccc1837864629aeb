#include "vehicle/CabGauges.hpp"

#include "vehicle/TruckController.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(CabGauges) {}

float CabGauges::needleAngle(float share, float sweep) {
    // About the face's normal, which points away from the driver: a positive turn is anticlockwise
    // as the driver sees it.
    return sweep * (0.5f - std::clamp(share, 0.0f, 1.0f));
}

void CabGauges::lateUpdate() {
    if (!truck_) {
        truck_ = getComponentInParent<TruckController>();
    }
    const TruckController* truck = truck_.get();
    if (truck == nullptr) {
        return;
    }
    const float speedShare = std::abs(truck->CurrentSpeed.value) / std::max(truck->MaxSpeed.value, 1.0f);
    if (Transform* needle = speedNeedle.get()) {
        needle->setLocalRotation(math::euler(0.0f, 0.0f, needleAngle(speedShare, sweep)));
    }
    if (Transform* needle = revNeedle.get()) {
        needle->setLocalRotation(math::euler(0.0f, 0.0f, needleAngle(truck->engine.state.Revs, sweep)));
    }
}

} // namespace hb
