/*
 * Holds the last reported physics step time in a function-local static, 0 until the first report.
 */
#include "platform/ui/DevStats.hpp"

namespace hb::ui {
namespace {
float& physicsStep() {
    static float milliseconds = 0.0f;
    return milliseconds;
}
} // namespace

float DevStats::physicsStepMilliseconds() {
    return physicsStep();
}

void DevStats::setPhysicsStepTime(float milliseconds) {
    physicsStep() = milliseconds;
}

} // namespace hb::ui
