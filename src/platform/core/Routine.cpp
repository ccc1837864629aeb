/*
 * Turns each kind of wait into a record that co_await stores in the routine's promise, with
 * durations made into end times when the function is called.
 */
#include "platform/core/Routine.hpp"

#include "platform/core/World.hpp"

namespace hb {

RoutineAwaiter seconds(float t) {
    return {{RoutineWait::Kind::ScaledSeconds, World::current().time() + t, 0}};
}

RoutineAwaiter realtimeSeconds(float t) {
    return {{RoutineWait::Kind::RealSeconds, World::current().unscaledTime() + t, 0}};
}

RoutineAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, World::current().frameCount() + 1}};
}

RoutineAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, 0}};
}

} // namespace hb
