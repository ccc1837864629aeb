#pragma once

#include "platform/core/FieldInfo.hpp"

#include <string>

namespace hb {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
HB_ENUM_NAMES(AnisotropicFiltering, Disable, Enable, ForceEnable)

// One entry of the project's quality presets; the renderer applies the one selected.
struct QualityPreset {
    HB_RECORD(QualityPreset)
    HB_FIELD(std::string, name, {});
    HB_FIELD(int, antiAliasing, 0, Range{0, 8}, Unit{"samples"}); // multisample count: 0, 2, 4 or 8
    HB_FIELD(bool, shadows, true);
    HB_FIELD(float, shadowDistance, 150, Range{0, 10000}, Unit{"m"});
    HB_FIELD(AnisotropicFiltering, anisotropic,
             AnisotropicFiltering::Enable); // Enable: where a texture asks for it
    HB_FIELD(int, pixelLightCount, 4, Range{0, 64});
    HB_FIELD(float, lodBias, 1, Range{0, 10});
};

} // namespace hb
