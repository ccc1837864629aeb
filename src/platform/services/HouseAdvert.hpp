#pragma once

#include "platform/services/AdvertProvider.hpp"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace hb {

// The desktop's interstitial: a picture of our own, shown full-screen. It is ready while adverts
// are switched on in the preference store and the picture exists. Until the UI draws the overlay,
// a show is counted and logged.
class HouseAdvert final : public AdvertProvider {
public:
    // Int, 3 = on, 0 = off, like the game's other switches; missing means on.
    static constexpr std::string_view switchKey = "ShowAdverts";

    explicit HouseAdvert(std::filesystem::path picture);

    bool isInterstitialReady() const override;
    void showInterstitial() override;

    const std::filesystem::path& picture() const { return picture_; }
    std::size_t showCount() const { return showCount_; }

private:
    std::filesystem::path picture_;
    std::size_t showCount_ = 0;
};

} // namespace hb
