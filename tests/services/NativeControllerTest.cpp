/*
 * Covers event tracking, advert requests, the single lasting controller and the rating helpers. An
 * advert request needs a controller to exist; it then asks the current provider whether an advert
 * is ready, and records an event for either answer. The provider and the service settings are
 * static state, so the tests that replace them put them back afterwards.
 */
#include "services/NativeController.hpp"

#include "FakeAdverts.hpp"
#include "platform/services/ServiceSettings.hpp"
#include "player/FreshRun.hpp"
#include "services/RateUsUtil.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

class NativeControllerTest : public testing::Test {
protected:
    // Installs an advert service that is ready or not; the test owns nothing after.
    FakeAdverts& adverts(bool ready) {
        // The reference is taken before the move, which leaves the pointer empty. Read its count
        // before calling adverts() again, since that replaces the provider it refers to.
        auto fake = std::make_unique<FakeAdverts>(ready);
        FakeAdverts& ref = *fake;
        AdvertProvider::setCurrent(std::move(fake));
        return ref;
    }
    // TearDown runs before the fixture's members are destroyed, so the fake is uninstalled while
    // the run still exists.
    void TearDown() override { AdvertProvider::setCurrent(nullptr); }

    FreshRun run;
};

TEST_F(NativeControllerTest, AnEventIsRecordedAndLogged) {
    NativeController::trackEvent("Button Switch Camera");
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Button Switch Camera"});
    EXPECT_TRUE(logged("analytics: Button Switch Camera"));
}

TEST_F(NativeControllerTest, BeforeAnyControllerAnAdvertRequestDoesNothing) {
    // The provider is ready, so the missing controller is the one thing that stops this request.
    // No failure event is recorded either.
    FakeAdverts& fake = adverts(true);
    NativeController::showInterstitial();
    EXPECT_EQ(fake.shown, 0u);
    EXPECT_TRUE(analyticsNames().empty());
    EXPECT_TRUE(NativeController::firstObject());
    EXPECT_EQ(NativeController::adsUtil(), nullptr);
}

TEST_F(NativeControllerTest, AnAdvertIsShownWhenReadyAndEitherWayReported) {
    GameObject::create("Native").addComponent<NativeController>();
    FakeAdverts& ready = adverts(true);
    NativeController::showInterstitial();
    EXPECT_EQ(ready.shown, 1u);
    FakeAdverts& notReady = adverts(false);
    NativeController::showInterstitial();
    EXPECT_EQ(notReady.shown, 0u);
    // The two requests leave one event each, in order: shown for the ready provider, failed for
    // the other.
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"kavel_ad_shown", "kavel_ad_failed"}));
}

TEST_F(NativeControllerTest, TheFirstControllerSurvivesSceneChangesAndLaterCopiesGo) {
    Scene& menu = run.world.createScene("Menu");
    run.world.setActiveScene(menu);
    GameObject& first = GameObject::create("Native");
    NativeController& controller = first.addComponent<NativeController>();
    EXPECT_FALSE(NativeController::firstObject());
    // Kept for comparison at the end: the copy must neither clear nor replace the first
    // controller's object.
    AdsUtil* ads = NativeController::adsUtil();
    ASSERT_NE(ads, nullptr);

    Scene& level = run.world.createScene("Level");
    run.world.setActiveScene(level);
    run.world.destroyScene(menu);
    GameObject& copy = GameObject::create("Native");
    copy.addComponent<NativeController>();
    // The count of controllers is taken after a frame, which gives the copy time to go.
    run.world.frame(0.02f);

    EXPECT_EQ(run.world.findObjectsOfType<NativeController>().size(), 1u);
    EXPECT_EQ(run.world.findObjectOfType<NativeController>(), &controller);
    EXPECT_EQ(first.scene(), &run.world.persistentScene());
    EXPECT_EQ(NativeController::adsUtil(), ads);
}

TEST(RateUsUtil, TheFlagIsSetOnlyByItsSetter) {
    FreshRun run;
    EXPECT_FALSE(RateUsUtil::isRatingDone());
    // The settings page stores 3 for on, but this flag does not follow that rule.
    run.store().setInt("is_player_rating_done", 3);
    EXPECT_FALSE(RateUsUtil::isRatingDone()) << "only 1 counts";
    RateUsUtil::setRatingDone();
    EXPECT_EQ(run.store().getInt("is_player_rating_done"), 1);
    EXPECT_TRUE(RateUsUtil::isRatingDone());
    // Nothing is checked after this call; it just has to return.
    RateUsUtil::showDialog();
}

TEST(RateUsUtil, ThePromptsTextsAndTheStorePageFromTheSettings) {
    EXPECT_EQ(RateUsUtil::rateTitle, "Rate Us");
    EXPECT_EQ(RateUsUtil::rateText,
              "If you enjoy truck driving, please take a moment to rate it. Thanks for your support!");
    EXPECT_EQ(RateUsUtil::yesText, "Rate");
    EXPECT_EQ(RateUsUtil::laterText, "Do Later");
    EXPECT_EQ(RateUsUtil::noText, "NO");
    ServiceSettings settings;
    settings.storePage = "market://details";
    settings.packageId = "org.example.haul";
    ServiceSettings::setCurrent(settings);
    // The address is the store page, then "?id=", then the package id.
    EXPECT_EQ(RateUsUtil::rateUrl(), "market://details?id=org.example.haul");
    // Puts default settings back, so later tests do not see the example page and package.
    ServiceSettings::setCurrent(ServiceSettings{});
}

} // namespace
} // namespace hb::test
