#pragma once

#include "platform/core/World.hpp"

namespace hb::app {

// Steps the world in frames of a fixed simulated length, as fast as the machine runs, so the same
// inputs and seed give the same run.
class HeadlessDriver {
public:
    static constexpr float defaultFrameTime = 1.0f / 40.0f;

    explicit HeadlessDriver(World& world, float frameTime = defaultFrameTime)
        : world_(world)
        , frameTime_(frameTime) {}

    // Runs until the game time reaches maxSeconds or stop() is called; returns the frames run.
    long run(double maxSeconds);
    void stop() { stopped_ = true; }
    // Real time of the run in its simulated clock: frames times the frame time.
    double simulatedRealTime() const { return frames_ * static_cast<double>(frameTime_); }

private:
    World& world_;
    float frameTime_;
    long frames_ = 0;
    bool stopped_ = false;
};

} // namespace hb::app
