/*
 * Forwards to whichever world is current at the moment of the call and caches nothing; only the
 * real time since startup has a clock of its own.
 */
#include "platform/core/Time.hpp"

#include "platform/core/World.hpp"

#include <chrono>

namespace hb {

double Time::time() {
    return World::current().time();
}
float Time::deltaTime() {
    return World::current().deltaTime();
}
float Time::unscaledDeltaTime() {
    return World::current().unscaledDeltaTime();
}
double Time::unscaledTime() {
    return World::current().unscaledTime();
}
std::uint64_t Time::frameCount() {
    return World::current().frameCount();
}
float Time::timeScale() {
    return World::current().timeScale();
}
void Time::setTimeScale(float scale) {
    World::current().setTimeScale(scale);
}
bool Time::inFixedStep() {
    return World::current().inFixedStep();
}
int Time::targetFrameRate() {
    return World::current().targetFrameRate();
}
void Time::setTargetFrameRate(int framesPerSecond) {
    World::current().setTargetFrameRate(framesPerSecond);
}

double Time::realtimeSinceStartup() {
    // Set once, by the first call, and the seconds count from there. The steady clock never runs
    // backwards, even when the system time is changed.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace hb
