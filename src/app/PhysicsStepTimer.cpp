/*
 * Ends the measurement the start half began, keeping seconds in the histogram and giving the
 * overlay milliseconds: 0.004 s is shown as 4.
 */
#include "app/PhysicsStepTimer.hpp"

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/DevStats.hpp"

namespace hb::app {

void PhysicsStepTimer::End::physicsStep(float) {
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    steps.add(seconds);
    if (PhysicsWorld::exists()) {
        simulations.add(PhysicsWorld::current().lastSimulationSeconds());
    }
    ui::DevStats::setPhysicsStepTime(static_cast<float>(seconds * 1000.0));
}

} // namespace hb::app
