#include "platform/kit/BestTimeStore.hpp"

#include "platform/core/Time.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(BestTimeStore) {
    type.field("totalScore", &BestTimeStore::totalScore);
}

void BestTimeStore::start() {
    startTime_ = Time::time();
}

void BestTimeStore::update() {
    const double t = Time::time() - startTime_;
    minutes_ = static_cast<float>(std::floor(t / 60.0));
    seconds_ = static_cast<float>(std::floor(std::fmod(t, 60.0)));
}

int BestTimeStore::levelIndex() {
    return PreferenceStore::current().getInt("LevelID", 0);
}

void BestTimeStore::saveBestTime() {
    auto& store = PreferenceStore::current();
    const std::string index = std::to_string(levelIndex());
    if (store.getInt("First" + index, 0) != storedFlag) {
        store.setFloat("Minutes" + index, minutes_);
        store.setFloat("Seconds" + index, seconds_);
        store.setInt("First" + index, storedFlag);
        return;
    }
    const float bestMinutes = store.getFloat("Minutes" + index, 0);
    if (bestMinutes == minutes_ && store.getFloat("Seconds" + index, 0) > seconds_) {
        store.setFloat("Seconds" + index, seconds_);
    }
    if (bestMinutes > minutes_) {
        store.setFloat("Minutes" + index, minutes_);
        store.setFloat("Seconds" + index, seconds_);
    }
}

std::string BestTimeStore::timeText(float minutes, float seconds) {
    const auto wholeMinutes = static_cast<long>(minutes);
    const auto wholeSeconds = static_cast<long>(std::floor(seconds));
    std::string text = (minutes < 10 ? "0" : "") + std::to_string(wholeMinutes) + ":";
    text += (seconds < 10 ? "0" : "") + std::to_string(wholeSeconds);
    return text;
}

std::string BestTimeStore::readBestTime() const {
    const auto& store = PreferenceStore::current();
    const std::string index = std::to_string(levelIndex());
    return timeText(store.getFloat("Minutes" + index, 0), store.getFloat("Seconds" + index, 0));
}

std::string BestTimeStore::readCurrentTime() const {
    return timeText(minutes_, seconds_);
}

} // namespace hb
