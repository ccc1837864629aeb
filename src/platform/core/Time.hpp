#pragma once

#include <cstdint>

namespace hb {

// The clocks of the running world (see World).
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static double time();     // scaled seconds since start (the fixed time inside a physics step)
    static float deltaTime(); // scaled frame time; the step length inside a physics step
    static float unscaledDeltaTime();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static bool inFixedStep();
    static int targetFrameRate(); // -1: as fast as the display allows
    static void setTargetFrameRate(int framesPerSecond);
};

} // namespace hb
