#include "app/HeadlessDriver.hpp"

namespace hb::app {

long HeadlessDriver::run(double maxSeconds) {
    const long start = frames_;
    // The game time stands still while the time scale is 0; the real-time bound keeps such a run
    // from going on forever.
    const double realLimit = maxSeconds * 4.0 + 60.0;
    while (!stopped_ && world_.time() < maxSeconds && simulatedRealTime() < realLimit) {
        world_.frame(frameTime_);
        ++frames_;
    }
    return frames_ - start;
}

} // namespace hb::app
