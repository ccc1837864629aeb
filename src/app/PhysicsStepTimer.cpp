#include "app/PhysicsStepTimer.hpp"

#include "platform/ui/DevStats.hpp"

namespace hb::app {

void PhysicsStepTimer::End::physicsStep(float) {
    ui::DevStats::setPhysicsStepTime(std::chrono::duration<float, std::milli>(Clock::now() - began).count());
}

} // namespace hb::app
