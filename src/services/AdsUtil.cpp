/*
 * Asks the advert provider whether an interstitial is ready, then shows it and tracks that, or
 * tracks only the failure.
 */
#include "services/AdsUtil.hpp"

#include "platform/services/AdvertProvider.hpp"
#include "services/NativeController.hpp"

namespace hb {

void AdsUtil::showInterstitial() {
    AdvertProvider& adverts = AdvertProvider::current();
    if (!adverts.isInterstitialReady()) {
        NativeController::trackEvent("kavel_ad_failed");
        return;
    }
    adverts.showInterstitial();
    NativeController::trackEvent("kavel_ad_shown");
}

} // namespace hb
