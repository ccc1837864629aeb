/*
 * Counts game time from start and writes it to the text field, if one is set, on every update.
 */
#include "ui/TimerUp.hpp"

#include "platform/core/Time.hpp"

#include <cmath>
#include <cstdio>

namespace hb {

HB_DEFINE_BEHAVIOUR(TimerUp) {}

void TimerUp::start() {
    startTime = static_cast<float>(Time::time());
}

void TimerUp::update() {
    guiTime = static_cast<float>(Time::time()) - startTime;
    minutes = std::floor(guiTime / 60.0f);
    // Floored first because the format below rounds: 59.7 would otherwise print as 60.
    seconds = std::floor(std::fmod(guiTime, 60.0f));
    fraction = std::fmod(guiTime * 100.0f, 100.0f);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02.0f:%02.0f", minutes, seconds);
    textTime = buffer;
    if (textField) {
        textField->text = textTime;
    }
}

} // namespace hb
