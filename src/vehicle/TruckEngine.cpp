/*
 * Works out the torque per unit of throttle from the ground, and the revs from the gear.
 */
#include "vehicle/TruckEngine.hpp"

namespace hb {

float TruckEngine::driveTorqueBase(std::string_view groundLayer) const {
    return groundLayer == asphaltLayer ? tuning.motorPower * asphaltTorqueFactor : tuning.motorPower;
}

void TruckEngine::updateRevs(float gearFactor, int gear, int numberOfGears) {
    // Cast first, as integer division would give 0 for gear 1 of 4. Here low is 0.25, the curve
    // lifts it to 0.4375, and gearFactor 0.5 gives revs of about 0.72.
    const float low = static_cast<float>(gear) / static_cast<float>(numberOfGears);
    state.Revs = unclampedLerp(curveFactor(low), 1.0f, gearFactor);
}

float TruckEngine::curveFactor(float factor) {
    return 1.0f - (1.0f - factor) * (1.0f - factor);
}

float TruckEngine::unclampedLerp(float from, float to, float value) {
    return to * value + (1.0f - value) * from;
}

} // namespace hb
