/*
 * Checks how quality levels, single switches and the render scale combine into the current
 * settings. A level loads a preset, switches then override parts of it, and the render scale stays
 * apart from presets. All of it is static state shared between tests, so order matters within a
 * test and the fixture sets the level again afterwards.
 */
#include "platform/render/QualitySettings.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

class Quality : public testing::Test {
protected:
    void TearDown() override { QualitySettings::setQualityLevel(3); }
};

TEST_F(Quality, LevelsAreClampedAndTakeTheirPreset) {
    // Levels run from 0 to 5, so 9 becomes 5 and -2 becomes 0.
    QualitySettings::setQualityLevel(9);
    EXPECT_EQ(QualitySettings::qualityLevel(), 5);
    EXPECT_TRUE(QualitySettings::current().shadows);
    QualitySettings::setQualityLevel(-2);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
    EXPECT_FALSE(QualitySettings::current().shadows);
    EXPECT_EQ(QualitySettings::current().antiAliasingSamples, 0);
}

TEST_F(Quality, WithoutExpensiveChangesTheAntiAliasingStays) {
    QualitySettings::setQualityLevel(0);
    // Passing false keeps the 0 samples of level 0 while the cheaper anisotropic filtering still
    // follows level 5.
    QualitySettings::setQualityLevel(5, false);
    EXPECT_EQ(QualitySettings::current().antiAliasingSamples, 0);
    EXPECT_EQ(QualitySettings::current().anisotropicFiltering, RenderQuality::AnisotropicFiltering::Forced);
    QualitySettings::setQualityLevel(5, true);
    EXPECT_EQ(QualitySettings::current().antiAliasingSamples, QualitySettings::preset(5).antiAliasingSamples);
}

TEST_F(Quality, SingleSwitchesOverrideThePreset) {
    QualitySettings::setQualityLevel(5);
    QualitySettings::setAntiAliasing(0);
    QualitySettings::setShadows(false);
    QualitySettings::setAnisotropicFiltering(RenderQuality::AnisotropicFiltering::Off);
    const RenderQuality& quality = QualitySettings::current();
    EXPECT_EQ(quality.antiAliasingSamples, 0);
    EXPECT_FALSE(quality.shadows);
    EXPECT_EQ(quality.anisotropicFiltering, RenderQuality::AnisotropicFiltering::Off);
    // Overrides leave the level number alone, though the settings no longer match its preset.
    EXPECT_EQ(QualitySettings::qualityLevel(), 5);
}

TEST_F(Quality, TheRenderScaleIsThePlayersAndOutlivesPresets) {
    QualitySettings::setRenderScale(0.7f);
    QualitySettings::setQualityLevel(0);
    EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, 0.7f);
    // Out-of-range scales are clamped, not rejected: 0.1 rises to the minimum and 3 drops to 1.
    QualitySettings::setRenderScale(0.1f);
    EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, RenderQuality::minRenderScale);
    QualitySettings::setRenderScale(3.0f);
    EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, 1.0f);
}

} // namespace
} // namespace hb
