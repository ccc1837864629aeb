#pragma once

namespace hb {

// Shows interstitial adverts and reports each request to analytics.
class AdsUtil {
public:
    // Shows an advert if one is ready ("kavel_ad_shown"), otherwise reports "kavel_ad_failed".
    // Returns at once; the game neither waits nor pauses for the advert.
    void showInterstitial();
};

} // namespace hb
