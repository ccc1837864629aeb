#pragma once

#include <string>

namespace hb {

// Game time: stopping and restarting the world through the time scale, the level clock's text, and a
// small countdown.
class TimerUtil {
public:
    // Time scale 0 unless it is 0 already.
    static void pause();
    // Time scale 1 unless it is 1 already.
    static void release();
    static void stopTime();
    // [H:]MM:SS; fractions of a second are dropped, hours appear from the 60th minute on.
    static std::string timeToString(float time);

    void reset();
    // False, changing nothing, while a countdown runs.
    bool startTimer(float timerTime);
    // True once the countdown has ended, which also ends it; a countdown never started is over at once.
    bool isTimeFinished();

    float timerStopTime = 0; // engine time when the countdown ends; 0 = not running
};

} // namespace hb
