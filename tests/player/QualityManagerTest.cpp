#include "player/QualityManager.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "player/PerformanceUtilScript.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using Mode = QualityManager::QualityMode;

struct Quality : ::testing::Test {
    void SetUp() override {
        PreferenceStore::setCurrent(nullptr);
        QualitySettings::setQualityLevel(5);
        AnalyticsService::current().clearEvents();
    }
    GameCore core;
    static std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& e : AnalyticsService::current().events()) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(Quality, AFirstStartReportsAndAppliesHigh) {
    QualityManager::setQualitySettings();
    EXPECT_EQ(events(), std::vector<std::string>{"quality HIGH"});
    EXPECT_EQ(PreferenceStore::current().getString(QualityManager::storeKey), "HIGH");
    const RenderQuality& q = QualitySettings::current();
    EXPECT_EQ(q.antiAliasingSamples, 0);
    EXPECT_FALSE(q.shadows);
    EXPECT_EQ(q.anisotropicFiltering, RenderQuality::AnisotropicFiltering::Forced);
}

TEST_F(Quality, EachModeSetsTheFilteringAndTheSameModeAgainChangesNothing) {
    using F = RenderQuality::AnisotropicFiltering;
    const std::vector<std::pair<Mode, F>> cases = {{Mode::LOW, F::Off},
                                                   {Mode::NORMAL, F::PerTexture},
                                                   {Mode::HIGH, F::Forced},
                                                   {Mode::VERY_HIGH, F::Forced}};
    for (const auto& [mode, filtering] : cases) {
        SCOPED_TRACE(QualityManager::nameOf(mode));
        QualityManager::setQualitySettings(mode);
        EXPECT_EQ(QualitySettings::current().anisotropicFiltering, filtering);
        EXPECT_EQ(QualityManager::currentMode(), mode);
    }
    PreferenceStore::current().deleteKey(QualityManager::storeKey);
    QualitySettings::setShadows(true);
    QualityManager::setQualitySettings(Mode::VERY_HIGH);
    EXPECT_TRUE(QualitySettings::current().shadows) << "the mode applied already is not applied again";
    EXPECT_FALSE(PreferenceStore::current().hasKey(QualityManager::storeKey)) << "and nothing is written";
}

TEST_F(Quality, AnUnknownStoredModeAppliesHighAndStays) {
    PreferenceStore::current().setString(QualityManager::storeKey, "ULTRA");
    QualityManager::setQualitySettings();
    EXPECT_EQ(events(), std::vector<std::string>{"quality HIGH"});
    EXPECT_EQ(QualitySettings::current().anisotropicFiltering, RenderQuality::AnisotropicFiltering::Forced);
    EXPECT_EQ(PreferenceStore::current().getString(QualityManager::storeKey), "ULTRA");
}

TEST(FrameRateBuckets, BoundariesFallIntoTheUpperBucket) {
    const std::vector<std::pair<float, std::string>> cases = {{24.9f, " 0-25"},  {25.0f, " 25-30"},
                                                              {30.0f, " 30-35"}, {35.0f, " 35-40"},
                                                              {40.0f, " 40+"},   {60.0f, " 40+"}};
    for (const auto& [fps, bucket] : cases) {
        EXPECT_EQ(PerformanceUtilScript::bucketOf(fps), bucket) << fps;
    }
}

TEST_F(Quality, AReportWithoutSamplesSendsNothing) {
    World world;
    auto& meter = GameObject::create("Meter").addComponent<PerformanceUtilScript>();
    world.setTimeScale(0.0f);
    world.frame(0.025f);
    AnalyticsService::current().clearEvents();
    for (int i = 0; i < 10; ++i) {
        world.frame(0.025f);
    }
    meter.sendAnalytics();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(PerformanceUtilScript::avgFPS(), 0.0f);
}

} // namespace
} // namespace hb::test
