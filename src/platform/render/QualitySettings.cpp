/*
 * Holds the one set of quality switches in use, together with the preset level last chosen.
 * Choosing a level copies a whole preset over the switches, after which single setters may change
 * them without touching the level. The level therefore tells which preset was taken last, not that
 * the switches still equal it.
 */
#include "platform/render/QualitySettings.hpp"

#include <algorithm>
#include <array>

namespace hb {
namespace {

using Filtering = RenderQuality::AnisotropicFiltering;

// Phones first: the lower half has no shadows and no multisampling at all, draws the 3D picture at a
// fraction of the screen's resolution and lights each pixel by fewer lamps (the headlights always).
RenderQuality makePreset(int samples, bool shadows, Filtering filtering, int shadowMapSize,
                         float shadowDistance, bool softShadows, float pictureScale, bool edgeSmoothing,
                         bool effects, int lampLimit) {
    // Starts from the defaults, so the render scale, which no preset sets, is 1 in all of them.
    RenderQuality quality;
    quality.antiAliasingSamples = samples;
    quality.shadows = shadows;
    quality.anisotropicFiltering = filtering;
    quality.shadowMapSize = shadowMapSize;
    quality.shadowDistance = shadowDistance;
    quality.softShadows = softShadows;
    quality.pictureScale = pictureScale;
    quality.edgeSmoothing = edgeSmoothing;
    quality.clouds = effects;
    quality.waterWaves = effects;
    quality.wind = effects;
    quality.lampLimit = lampLimit;
    return quality;
}

const std::array<RenderQuality, QualitySettings::kLevelCount>& presets() {
    // The index is the level, fastest first. Rows without shadows still carry a map size and
    // distance, which count once setShadows turns shadows on over such a preset.
    static const std::array<RenderQuality, QualitySettings::kLevelCount> all{{
        makePreset(0, false, Filtering::Off, 1024, 40.0f, false, 0.5f, false, false, 3),
        makePreset(0, false, Filtering::Off, 1024, 40.0f, false, 0.6f, false, true, 4),
        makePreset(0, false, Filtering::PerTexture, 1024, 40.0f, false, 0.7f, true, true, 6),
        makePreset(0, true, Filtering::PerTexture, 1024, 50.0f, true, 0.75f, true, true, 12),
        makePreset(0, true, Filtering::PerTexture, 2048, 70.0f, true, 1.0f, true, true, 12),
        makePreset(4, true, Filtering::Forced, 2048, 100.0f, true, 1.0f, true, true, 12),
    }};
    return all;
}

struct State {
    int level = QualitySettings::kDefaultLevel;
    RenderQuality quality = QualitySettings::preset(QualitySettings::kDefaultLevel);
};

State& state() {
    // Built at the first call, so it can be used during the start-up of other static objects. Its
    // starting quality comes from the preset table and not from current(), which would lead back
    // here.
    static State current;
    return current;
}

} // namespace

const RenderQuality& QualitySettings::current() {
    // Refers to the live state, so later changes show through it; copy it to keep a snapshot.
    return state().quality;
}

int QualitySettings::qualityLevel() {
    return state().level;
}

RenderQuality QualitySettings::preset(int level) {
    return presets()[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

void QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    State& current = state();
    current.level = std::clamp(level, 0, kLevelCount - 1);
    // Saved before the preset overwrites them. Going from level 3 to 5 without the expensive
    // changes keeps 0 samples instead of 4, while the level reads 5 and the larger shadow map
    // applies.
    const int samples = current.quality.antiAliasingSamples;
    const float renderScale = current.quality.renderScale;
    current.quality = preset(current.level);
    current.quality.renderScale = renderScale;
    if (!applyExpensiveChanges) {
        current.quality.antiAliasingSamples = samples;
    }
}

void QualitySettings::set(const RenderQuality& quality) {
    // Replaces the render scale too, unlike a change of level.
    state().quality = quality;
}

void QualitySettings::setAntiAliasing(int samples) {
    // Only negative counts are corrected here, to 0, which means off.
    state().quality.antiAliasingSamples = std::max(samples, 0);
}

void QualitySettings::setShadows(bool on) {
    state().quality.shadows = on;
}

void QualitySettings::setAnisotropicFiltering(Filtering filtering) {
    state().quality.anisotropicFiltering = filtering;
}

void QualitySettings::setRenderScale(float scale) {
    // A scale of 0.3 becomes 0.5, and anything above 1 becomes 1.
    state().quality.renderScale = std::clamp(scale, RenderQuality::minRenderScale, 1.0f);
}

} // namespace hb
