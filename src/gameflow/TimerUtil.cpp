/*
 * Switches the engine's time scale between 0 and 1, writes a clock value as text, and runs a
 * countdown polled by its owner. The time scale is shared by the whole game, whereas each
 * TimerUtil object has a countdown of its own. startTimer stores the end time, and isTimeFinished
 * compares it with the engine time and clears it.
 */
#include "gameflow/TimerUtil.hpp"

#include "platform/core/Time.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

namespace {
std::string twoDigits(double value) {
    std::string digits = std::to_string(static_cast<long long>(value));
    return value < 10 ? "0" + digits : digits;
}
} // namespace

void TimerUtil::pause() {
    if (Time::timeScale() != 0.0f) {
        Time::setTimeScale(0.0f);
    }
}

void TimerUtil::release() {
    if (Time::timeScale() != 1.0f) {
        // Goes to 1 whatever the scale was before; no earlier value is remembered.
        Time::setTimeScale(1.0f);
    }
}

void TimerUtil::stopTime() {
    Time::setTimeScale(0.0f);
}

std::string TimerUtil::timeToString(float time) {
    const double t = time;
    double minutes = std::max(std::floor(t / 60.0), 0.0);
    const double seconds = std::floor(std::fmod(t, 60.0));
    std::string prefix;
    // From an hour on the minutes are counted anew within the hour. For 3725 s, minutes is first
    // 62, so hours is 1, minutes becomes floor(125 / 60) = 2 and seconds is 5, giving "1:02:05".
    if (minutes > 59) {
        const double hours = std::floor(t / 3600.0);
        minutes = std::floor((t - hours * 3600.0) / 60.0);
        prefix = std::to_string(static_cast<long long>(hours)) + ":";
    }
    return prefix + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void TimerUtil::reset() {
    timerStopTime = 0;
}

bool TimerUtil::startTimer(float timerTime) {
    // A countdown that has run out still blocks a new one until isTimeFinished or reset sets the
    // end time back to 0.
    if (timerStopTime != 0) {
        return false;
    }
    timerStopTime = static_cast<float>(Time::time()) + timerTime;
    return true;
}

bool TimerUtil::isTimeFinished() {
    if (Time::time() > timerStopTime) {
        timerStopTime = 0;
        return true;
    }
    return false;
}

} // namespace hb
