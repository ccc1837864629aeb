/*
 * Checks how a quality mode is chosen, applied, stored and reported, and how the frame rate meter
 * sorts and sends its results. Without an argument the manager takes the stored mode, or HIGH when
 * there is none or its name is unknown. With an argument it applies that mode unless it is the
 * current one already. The quality settings, the store and the analytics are shared by the whole
 * process, so the fixture resets them before each of its tests.
 */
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

// Gives each test a game core of its own, so a mode applied in one test does not count as already
// applied in the next.
struct Quality : ::testing::Test {
    void SetUp() override {
        // Lets go of the store used before, so that a mode saved by another test is not found.
        PreferenceStore::setCurrent(nullptr);
        QualitySettings::setQualityLevel(5);
        AnalyticsService::current().clearEvents();
    }
    GameCore core;
    // The names of the events sent since the last clearing, in order.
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
    EXPECT_TRUE(q.shadows);
    EXPECT_EQ(q.anisotropicFiltering, RenderQuality::AnisotropicFiltering::Forced);
}

TEST_F(Quality, EachModeSetsItsLookAndTheSameModeAgainChangesNothing) {
    using F = RenderQuality::AnisotropicFiltering;
    struct Case {
        Mode mode;
        F filtering;
        bool shadows;
    };
    // Ordered from lowest to highest, which the check of the picture scale relies on: it compares
    // each mode with the one before.
    const std::vector<Case> cases = {{Mode::LOW, F::Off, false},
                                     {Mode::NORMAL, F::PerTexture, false},
                                     {Mode::HIGH, F::Forced, true},
                                     {Mode::VERY_HIGH, F::Forced, true}};
    float pictureScale = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(QualityManager::nameOf(c.mode));
        QualityManager::setQualitySettings(c.mode);
        const RenderQuality& q = QualitySettings::current();
        EXPECT_EQ(q.anisotropicFiltering, c.filtering);
        EXPECT_EQ(q.shadows, c.shadows);
        EXPECT_EQ(q.antiAliasingSamples, 0);
        EXPECT_GT(q.pictureScale, pictureScale) << "each mode draws the picture finer than the one below";
        pictureScale = q.pictureScale;
        EXPECT_EQ(QualityManager::currentMode(), c.mode);
    }
    // Removes the key and turns shadows off by hand. VERY_HIGH would bring both back if it were
    // applied again, so their absence shows that the call did nothing.
    PreferenceStore::current().deleteKey(QualityManager::storeKey);
    QualitySettings::setShadows(false);
    QualityManager::setQualitySettings(Mode::VERY_HIGH);
    EXPECT_FALSE(QualitySettings::current().shadows) << "the mode applied already is not applied again";
    EXPECT_FALSE(PreferenceStore::current().hasKey(QualityManager::storeKey)) << "and nothing is written";
}

TEST_F(Quality, AnUnknownStoredModeAppliesHighAndStays) {
    PreferenceStore::current().setString(QualityManager::storeKey, "ULTRA");
    QualityManager::setQualitySettings();
    EXPECT_EQ(events(), std::vector<std::string>{"quality HIGH"});
    EXPECT_EQ(QualitySettings::current().anisotropicFiltering, RenderQuality::AnisotropicFiltering::Forced);
    // The stored name is left as it was, although the game runs with HIGH.
    EXPECT_EQ(PreferenceStore::current().getString(QualityManager::storeKey), "ULTRA");
}

// A lower bound belongs to its own bucket: 24.9 is " 0-25" and 25.0 is " 25-30". From 40 upwards
// there is one open bucket. The leading space is part of the name.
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
    // With time stopped, the frames below give the meter no samples to average.
    world.setTimeScale(0.0f);
    world.frame(0.025f);
    // Comes after the first frame, so that anything sent while the meter starts up is not taken
    // for its report.
    AnalyticsService::current().clearEvents();
    for (int i = 0; i < 10; ++i) {
        world.frame(0.025f);
    }
    meter.sendAnalytics();
    EXPECT_TRUE(events().empty());
    // The average without samples is a plain 0, not the result of dividing by zero.
    EXPECT_EQ(PerformanceUtilScript::avgFPS(), 0.0f);
}

} // namespace
} // namespace hb::test
