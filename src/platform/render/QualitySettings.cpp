#include "platform/render/QualitySettings.hpp"

#include <algorithm>
#include <array>

namespace hb {
namespace {

using Filtering = RenderQuality::AnisotropicFiltering;

struct Preset {
    int samples;
    bool shadows;
    Filtering filtering;
    int shadowMapSize;
    float shadowDistance;
};

// Phones first: the lower half has no shadows and no multisampling at all.
constexpr std::array<Preset, QualitySettings::kLevelCount> kPresets{{
    {0, false, Filtering::Off, 1024, 40.0f},
    {0, false, Filtering::Off, 1024, 40.0f},
    {0, false, Filtering::PerTexture, 1024, 40.0f},
    {2, true, Filtering::PerTexture, 1024, 60.0f},
    {4, true, Filtering::PerTexture, 2048, 80.0f},
    {4, true, Filtering::Forced, 2048, 120.0f},
}};

constexpr int kDefaultLevel = 3;

struct State {
    int level = kDefaultLevel;
    RenderQuality quality = QualitySettings::preset(kDefaultLevel);
};

State& state() {
    static State current;
    return current;
}

} // namespace

const RenderQuality& QualitySettings::current() {
    return state().quality;
}

int QualitySettings::qualityLevel() {
    return state().level;
}

RenderQuality QualitySettings::preset(int level) {
    const Preset& preset = kPresets[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
    RenderQuality quality;
    quality.antiAliasingSamples = preset.samples;
    quality.shadows = preset.shadows;
    quality.anisotropicFiltering = preset.filtering;
    quality.shadowMapSize = preset.shadowMapSize;
    quality.shadowDistance = preset.shadowDistance;
    return quality;
}

void QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    State& current = state();
    current.level = std::clamp(level, 0, kLevelCount - 1);
    const int samples = current.quality.antiAliasingSamples;
    const float renderScale = current.quality.renderScale;
    current.quality = preset(current.level);
    current.quality.renderScale = renderScale;
    if (!applyExpensiveChanges) {
        current.quality.antiAliasingSamples = samples;
    }
}

void QualitySettings::setAntiAliasing(int samples) {
    state().quality.antiAliasingSamples = std::max(samples, 0);
}

void QualitySettings::setShadows(bool on) {
    state().quality.shadows = on;
}

void QualitySettings::setAnisotropicFiltering(Filtering filtering) {
    state().quality.anisotropicFiltering = filtering;
}

void QualitySettings::setRenderScale(float scale) {
    state().quality.renderScale = std::clamp(scale, RenderQuality::minRenderScale, 1.0f);
}

} // namespace hb
