/*
 * Holds the one advert provider of the process, built from the service settings on first use.
 */
#include "platform/services/AdvertProvider.hpp"

#include "platform/services/HouseAdvert.hpp"
#include "platform/services/ServiceSettings.hpp"

namespace hb {
namespace {

std::unique_ptr<AdvertProvider>& currentSlot() {
    static std::unique_ptr<AdvertProvider> provider;
    return provider;
}

} // namespace

AdvertProvider& AdvertProvider::current() {
    if (!currentSlot()) {
        const ServiceSettings& settings = ServiceSettings::current();
        currentSlot() = std::make_unique<HouseAdvert>(settings.advertsEnabled, settings.houseAdvertPicture);
    }
    return *currentSlot();
}

// Destroys the previous provider, so references taken from current() earlier end here. After a
// null, the next current() builds a house advert again.
void AdvertProvider::setCurrent(std::unique_ptr<AdvertProvider> provider) {
    currentSlot() = std::move(provider);
}

} // namespace hb
