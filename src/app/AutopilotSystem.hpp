#pragma once

#include "app/AutopilotDriver.hpp"
#include "app/AutopilotJobs.hpp"
#include "platform/core/FrameSystem.hpp"
#include "platform/core/Object.hpp"

namespace hb {
class AutopilotRoute;
class TruckController;
} // namespace hb

namespace hb::app {

// Drives the level's truck through the same control state the touch controls fill: the pedals, the
// brake, the left and right buttons and the reset button. Runs at the start of each frame, before
// the scripts read the controls.
class AutopilotSystem : public FrameSystem {
public:
    void beginFrame() override;

    const AutopilotDriver& driver() const { return driver_; }

private:
    void follow(TruckController& truck);
    // In free roam: the way along the roads to the errand's goal, worked out again when the goal moves
    // or a section comes or goes.
    void runErrands(Vec3 truckPosition);
    static void steerToward(float steer);

    AutopilotDriver driver_;
    AutopilotJobs jobs_;
    std::optional<Vec3> routedTo_;
    std::size_t sectionsRouted_ = 0;
    Handle<TruckController> truck_;
    Handle<AutopilotRoute> route_;
};

} // namespace hb::app
