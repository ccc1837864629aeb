#pragma once

#include "app/DurationHistogram.hpp"
#include "platform/core/FrameSystem.hpp"

#include <chrono>

namespace hb::app {

// Times the physics step for the developer overlay and the report: its start half is registered just
// before the physics world and its end half just after, so together they bracket the step. The end
// half also notes the simulation library's own share of the step, as the physics world measured it.
class PhysicsStepTimer {
public:
    FrameSystem& start() { return start_; }
    FrameSystem& end() { return end_; }

    const DurationHistogram& stepTimes() const { return end_.steps; }
    const DurationHistogram& simulationTimes() const { return end_.simulations; }

private:
    using Clock = std::chrono::steady_clock;
    struct Start : FrameSystem {
        explicit Start(Clock::time_point& began)
            : began(began) {}
        Clock::time_point& began;
        void physicsStep(float) override { began = Clock::now(); }
    };
    struct End : FrameSystem {
        explicit End(Clock::time_point& began)
            : began(began) {}
        Clock::time_point& began;
        DurationHistogram steps;
        DurationHistogram simulations;
        void physicsStep(float) override;
    };

    Clock::time_point began_{};
    Start start_{began_};
    End end_{began_};
};

} // namespace hb::app
