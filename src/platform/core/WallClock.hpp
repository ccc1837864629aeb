#pragma once

#include <string>

namespace hb {

enum class TimeZone { Local, Utc };

// The wall clock now as text: `pattern` as strftime writes it, then the milliseconds as the printf
// format `millisFormat` writes one int (".%03d" gives ".042"). Appending allocates nothing where `out`
// has room.
void appendWallClock(std::string& out, const char* pattern, const char* millisFormat, TimeZone zone);
std::string wallClockText(const char* pattern, const char* millisFormat, TimeZone zone);

} // namespace hb
