#pragma once

#include "platform/core/FieldInfo.hpp"

#include <string>

namespace hb {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
HB_ENUM_NAMES(AnisotropicFiltering, Disable, Enable, ForceEnable)

// One entry of the project's quality presets; the renderer applies the one selected.
struct QualityPreset {
    std::string name;
    int antiAliasing = 0; // multisample count: 0, 2, 4 or 8
    bool shadows = true;
    float shadowDistance = 150;                                      // metres
    AnisotropicFiltering anisotropic = AnisotropicFiltering::Enable; // Enable: where a texture asks for it
    int pixelLightCount = 4;
    float lodBias = 1;

    static void describe(RecordBuilder<QualityPreset>& r);
};

} // namespace hb
