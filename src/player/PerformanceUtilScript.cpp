/*
 * Samples the frame rate in onGui, folds it into one average in the game core, and lets the
 * scheduled sendAnalytics consume it. Each report sends an event with scene and bucket, passes the
 * matching mode to QualityManager and resets the average, so the next report covers only newer
 * frames.
 */
#include "player/PerformanceUtilScript.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/core/NumberFormat.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/GUI.hpp"
#include "platform/ui/Screen.hpp"
#include "player/QualityManager.hpp"
#include "services/NativeController.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(PerformanceUtilScript) {
    type.method("sendAnalytics", &PerformanceUtilScript::sendAnalytics);
}

namespace {
using Mode = QualityManager::QualityMode;

// Coarser than bucketOf: 27 and 33 fall into different buckets but both give NORMAL.
Mode modeOf(float averageFps) {
    if (averageFps < 25) {
        return Mode::LOW;
    }
    if (averageFps < 35) {
        return Mode::NORMAL;
    }
    return averageFps < 40 ? Mode::HIGH : Mode::VERY_HIGH;
}

// The scene of the level being played; a driving scene always has one.
const std::string& sceneOfLevel() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const std::shared_ptr<Level>& level = GameCore::current().level.currentLevel;
    return level ? level->scene : none;
}

// What the run keeps of the measurement, in the game core.
struct FrameRateSamples {
    float average = 0;
};
} // namespace

float& PerformanceUtilScript::avgFPS() {
    return GameCore::current().get<FrameRateSamples>().average;
}

const char* PerformanceUtilScript::bucketOf(float averageFps) {
    if (averageFps < 25) {
        return " 0-25";
    }
    if (averageFps < 30) {
        return " 25-30";
    }
    if (averageFps < 35) {
        return " 30-35";
    }
    return averageFps < 40 ? " 35-40" : " 40+";
}

void PerformanceUtilScript::start() {
    eventName.reserve(48); // the reports come in the middle of play
    invoke("sendAnalytics", 5.0f);
    invokeRepeating("sendAnalytics", 15.0f, 10.0f);
    QualityManager::setQualitySettings();
}

void PerformanceUtilScript::onGui() {
    // Samples from paused or slowed play stay out of the average, and a zero frame time would
    // divide by zero.
    if (Time::timeScale() != 1.0f || Time::unscaledDeltaTime() <= 0.0f) {
        return;
    }
    const float fps = 1.0f / Time::unscaledDeltaTime();
    if (showGUI) {
        const auto now = static_cast<float>(Time::time());
        if (now > FPSupdateTime) {
            FPSstring = "FPS: " + format::twoDecimals(fps);
            FPSupdateTime = now + 0.5f;
        }
        ui::GUI::Box({ui::Screen::width() / 2 - 40, ui::Screen::height() - 20, 180, 20}, FPSstring);
    }
    // Each new sample weighs half, so recent frames dominate: samples of 60, 30, 30 give 60, 45,
    // 37.5.
    avgFPS() = avgFPS() == 0 ? fps : (avgFPS() + fps) / 2;
}

void PerformanceUtilScript::sendAnalytics() {
    // Without samples, for example after a pause, 0 would count as the lowest bucket and switch to
    // LOW.
    if (avgFPS() == 0) {
        return;
    }
    eventName.assign("FPS ").append(sceneOfLevel()).append(bucketOf(avgFPS()));
    NativeController::trackEvent(eventName);
    QualityManager::setQualitySettings(modeOf(avgFPS()));
    avgFPS() = 0;
}

} // namespace hb
