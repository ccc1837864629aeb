/*
 * Formats the current time in a fixed 96-byte stack buffer and appends the result to the caller's
 * string; the variant that returns a string wraps the appending one.
 */
#include "platform/core/WallClock.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace hb {

void appendWallClock(std::string& out, const char* pattern, const char* millisFormat, TimeZone zone) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    zone == TimeZone::Utc ? gmtime_r(&seconds, &parts) : localtime_r(&seconds, &parts);
    char text[96];
    const std::size_t length = std::strftime(text, sizeof text, pattern, &parts);
    const int more =
        std::snprintf(text + length, sizeof text - length, millisFormat, static_cast<int>(millis));
    // snprintf returns the length it wanted, not the length it wrote, so the append is capped at
    // what the buffer holds: after 90 characters, room is 5.
    const std::size_t room = sizeof text - length - 1;
    out.append(text, length + std::min(static_cast<std::size_t>(std::max(more, 0)), room));
}

std::string wallClockText(const char* pattern, const char* millisFormat, TimeZone zone) {
    std::string text;
    appendWallClock(text, pattern, millisFormat, zone);
    return text;
}

} // namespace hb
