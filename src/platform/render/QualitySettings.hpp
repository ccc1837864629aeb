#pragma once

#include "platform/render/RenderQuality.hpp"

namespace hb {

// The game's graphics quality: a preset level 0 (fastest) .. 5 (finest), and the switches game code
// may set on their own. The render system reads it every frame. Class-level, as there is one screen.
class QualitySettings {
public:
    static constexpr int kLevelCount = 6;
    static constexpr int kDefaultLevel = 3;

    static const RenderQuality& current();

    static int qualityLevel();
    // Takes over a preset (the render scale stays as set). Without the expensive changes, the
    // anti-aliasing stays as it is (changing it rebuilds the frame's render targets); the rest applies
    // at once. Levels outside 0..5 are clamped.
    static void setQualityLevel(int level, bool applyExpensiveChanges = true);
    static RenderQuality preset(int level);

    // Takes over every switch at once (the level stays).
    static void set(const RenderQuality& quality);
    static void setAntiAliasing(int samples);
    static void setShadows(bool on);
    static void setAnisotropicFiltering(RenderQuality::AnisotropicFiltering filtering);
    // The player's choice, kept over preset changes; clamped to minRenderScale..1.
    static void setRenderScale(float scale);
};

} // namespace hb
