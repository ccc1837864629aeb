#pragma once

#include <map>
#include <string>

namespace hb {

using AnalyticsParameters = std::map<std::string, std::string>;

// One recorded analytics event.
struct AnalyticsEvent {
    std::string name;
    std::string wallTime; // UTC, ISO 8601 with milliseconds
    double gameTime = 0;  // scaled seconds of the running world; 0 without one
    AnalyticsParameters parameters;
};

} // namespace hb
