#include "platform/services/HouseAdvert.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {
namespace {

constexpr std::int32_t switchedOn = 3;

} // namespace

HouseAdvert::HouseAdvert(std::filesystem::path picture)
    : picture_(std::move(picture)) {}

bool HouseAdvert::isInterstitialReady() const {
    if (PreferenceStore::current().getInt(switchKey, switchedOn) != switchedOn) {
        return false;
    }
    std::error_code error;
    return !picture_.empty() && std::filesystem::is_regular_file(picture_, error);
}

void HouseAdvert::showInterstitial() {
    ++showCount_;
    Log::info("house advert shown: " + picture_.string());
}

} // namespace hb
