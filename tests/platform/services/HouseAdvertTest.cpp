/*
 * Checks when a HouseAdvert counts as ready, what showing it does to the overlay, the log and its
 * counter, and how the default provider is made from the service settings. The overlay, the log,
 * the settings and the provider are shared by the process, so the tests clear or restore what they
 * touch.
 */
#include "platform/services/HouseAdvert.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/AdvertProvider.hpp"
#include "platform/services/ServiceSettings.hpp"
#include "platform/ui/AdvertOverlay.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace hb {
namespace {

TEST(HouseAdvert, ReadyWhenSwitchedOnAndItsPictureExists) {
    TempDir folder;
    const std::filesystem::path picture = folder.path() / "advert.png";
    // The temporary stream closes at the end of the statement, so the file is there for the cases
    // below. Its content is no real picture: readiness asks only for the file.
    std::ofstream(picture) << "png";
    struct Case {
        bool enabled;
        std::filesystem::path picture;
        bool ready;
    };
    const Case cases[] = {
        {true, picture, true},        {false, picture, false}, {true, folder.path() / "missing.png", false},
        {true, folder.path(), false}, {true, {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HouseAdvert(c.enabled, c.picture).isInterstitialReady(), c.ready)
            << c.enabled << " " << c.picture;
    }
}

TEST(HouseAdvert, AShowPutsThePictureOnTheOverlayAndIsCounted) {
    Log::clearHistory();
    HouseAdvert advert(true, "assets/textures/house_advert.png");
    advert.showInterstitial();
    EXPECT_TRUE(ui::AdvertOverlay::isShowing());
    EXPECT_EQ(ui::AdvertOverlay::picture(), std::filesystem::path("assets/textures/house_advert.png"));
    ui::AdvertOverlay::close();
    advert.showInterstitial();
    ui::AdvertOverlay::close();
    EXPECT_EQ(advert.showCount(), 2u);
    ASSERT_EQ(Log::history().size(), 2u);
    EXPECT_EQ(Log::history()[0].text, "house advert shown: assets/textures/house_advert.png");
}

TEST(HouseAdvert, TheDefaultProviderIsTheHouseAdvertOfTheServiceSettings) {
    const std::filesystem::path assets = HB_SOURCE_DIR "/assets";
    ServiceSettings::setCurrent(ServiceSettings::load(assets / ServiceSettings::fileName));
    // Dropping the provider makes the next current() build one from the settings, so these must be
    // set first.
    AdvertProvider::setCurrent(nullptr);
    auto* advert = dynamic_cast<HouseAdvert*>(&AdvertProvider::current());
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->picture(), assets / "textures/house_advert.png");
    EXPECT_TRUE(advert->isInterstitialReady()) << "the game's own settings and picture";
    ServiceSettings::setCurrent(ServiceSettings{});
    AdvertProvider::setCurrent(nullptr);
}

} // namespace
} // namespace hb
