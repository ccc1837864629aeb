#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

namespace hb {

// Measures the frame rate while the game runs at normal speed and every 10 seconds sorts it into a
// bucket: reported to analytics, and the quality mode switched to match.
class PerformanceUtilScript : public Behaviour {
    HB_BEHAVIOUR(PerformanceUtilScript, Behaviour)

public:
    // The run's average frame rate; 0: no sample since the last report.
    static float& avgFPS();

    HB_FIELD(bool, showGUI, false); // draws the frame rate at the bottom of the screen

    void start() override;
    void onGui() override;
    void sendAnalytics();

    // The bucket text of an average (" 0-25" ... " 40+").
    static const char* bucketOf(float averageFps);

private:
    std::string FPSstring;
    float FPSupdateTime = 0;
    std::string eventName; // reused for each report
};

} // namespace hb
