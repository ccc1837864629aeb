#pragma once

#include "platform/services/AdvertProvider.hpp"

#include <cstddef>
#include <filesystem>

namespace hb {

// The desktop's interstitial: a picture of our own, shown full-screen with a close button. It is
// ready while adverts are switched on in the service settings and the picture exists. A show is
// counted and logged, and puts the picture on the UI's advert overlay.
class HouseAdvert final : public AdvertProvider {
public:
    HouseAdvert(bool enabled, std::filesystem::path picture);

    bool isInterstitialReady() const override;
    void showInterstitial() override;

    const std::filesystem::path& picture() const { return picture_; }
    std::size_t showCount() const { return showCount_; }

private:
    bool enabled_;
    std::filesystem::path picture_;
    std::size_t showCount_ = 0;
};

} // namespace hb
