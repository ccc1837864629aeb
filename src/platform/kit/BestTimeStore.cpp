/*
 * Times the run in progress and keeps the best time of each level in the preference store. start
 * notes the clock, and update splits the time since then into whole minutes and seconds, which
 * saveBestTime compares with the stored pair. Reads of the best time go through storedBest, so a
 * missing or unusable entry is treated alike everywhere.
 */
#include "platform/kit/BestTimeStore.hpp"

#include "platform/core/Time.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <cmath>
#include <limits>

namespace hb {

HB_DEFINE_BEHAVIOUR(BestTimeStore) {}

void BestTimeStore::start() {
    startTime_ = Time::time();
}

void BestTimeStore::update() {
    const double t = Time::time() - startTime_;
    // After 125.7 seconds this gives 2 minutes and, below, 5 seconds.
    minutes_ = static_cast<float>(std::floor(t / 60.0));
    seconds_ = static_cast<float>(std::floor(std::fmod(t, 60.0)));
}

int BestTimeStore::levelIndex() {
    return PreferenceStore::current().getInt("LevelID", 0);
}

std::optional<BestTimeStore::BestTime> BestTimeStore::storedBest() {
    auto& store = PreferenceStore::current();
    const std::string index = std::to_string(levelIndex());
    if (store.getInt("First" + index, 0) != storedFlag) {
        return std::nullopt;
    }
    // Zero is a valid time, so NaN marks the absence of one.
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    const float minutes = store.getFloatWithin("Minutes" + index, 0, mostMinutes, none);
    const float seconds = store.getFloatWithin("Seconds" + index, 0, 60, none);
    if (std::isnan(minutes) || std::isnan(seconds)) {
        return std::nullopt;
    }
    return BestTime{minutes, seconds};
}

void BestTimeStore::saveBestTime() {
    const std::optional<BestTime> best = storedBest();
    // Seconds count only when the minutes are equal: a stored 1:50 stands against a run of 2:05.
    // An equal time is not written again.
    if (best && (best->minutes < minutes_ || (best->minutes == minutes_ && best->seconds <= seconds_))) {
        return;
    }
    auto& store = PreferenceStore::current();
    const std::string index = std::to_string(levelIndex());
    store.setFloat("Minutes" + index, minutes_);
    store.setFloat("Seconds" + index, seconds_);
    // The flag comes last, so on a first save it is set only after both numbers.
    store.setInt("First" + index, storedFlag);
}

std::string BestTimeStore::timeText(float minutes, float seconds) {
    const auto wholeMinutes = static_cast<long>(minutes);
    const auto wholeSeconds = static_cast<long>(std::floor(seconds));
    std::string text = (minutes < 10 ? "0" : "") + std::to_string(wholeMinutes) + ":";
    text += (seconds < 10 ? "0" : "") + std::to_string(wholeSeconds);
    return text;
}

std::string BestTimeStore::readBestTime() const {
    // A level without a best time reads as "00:00".
    const BestTime best = storedBest().value_or(BestTime{0, 0});
    return timeText(best.minutes, best.seconds);
}

std::string BestTimeStore::readCurrentTime() const {
    return timeText(minutes_, seconds_);
}

} // namespace hb
