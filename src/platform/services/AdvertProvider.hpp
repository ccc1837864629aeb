#pragma once

#include <memory>

namespace hb {

// An advertising service that shows full-screen interstitial adverts.
class AdvertProvider {
public:
    // The provider in use; the house advert of ServiceSettings::current() unless set before.
    static AdvertProvider& current();
    static void setCurrent(std::unique_ptr<AdvertProvider> provider);

    virtual ~AdvertProvider() = default;

    // Whether an interstitial can be shown now (default placement).
    virtual bool isInterstitialReady() const = 0;
    // Shows it and returns at once; the game does not wait for it to close.
    virtual void showInterstitial() = 0;
};

} // namespace hb
