#pragma once

#include "platform/core/FrameSystem.hpp"

#include <chrono>

namespace hb::app {

// Times the physics step for the developer overlay: its start half is registered just before the
// physics world and its end half just after, so together they bracket the step.
class PhysicsStepTimer {
public:
    FrameSystem& start() { return start_; }
    FrameSystem& end() { return end_; }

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
        void physicsStep(float) override;
    };

    Clock::time_point began_{};
    Start start_{began_};
    End end_{began_};
};

} // namespace hb::app
