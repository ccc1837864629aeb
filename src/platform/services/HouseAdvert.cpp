/*
 * Decides from the switch and the disk whether the picture can be shown, looking afresh each time,
 * and hands it to the overlay; showInterstitial() does not repeat the check.
 */
#include "platform/services/HouseAdvert.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/AdvertOverlay.hpp"

namespace hb {

HouseAdvert::HouseAdvert(bool enabled, std::filesystem::path picture)
    : enabled_(enabled)
    , picture_(std::move(picture)) {}

bool HouseAdvert::isInterstitialReady() const {
    std::error_code error;
    // With an error code the check does not throw: a picture that cannot be examined counts as not
    // ready.
    return enabled_ && !picture_.empty() && std::filesystem::is_regular_file(picture_, error);
}

void HouseAdvert::showInterstitial() {
    ++showCount_;
    Log::info("house advert shown: " + picture_.string());
    ui::AdvertOverlay::show(picture_);
}

} // namespace hb
