#pragma once

namespace hb {

// The quality switches the renderer reads every frame; changing them takes effect on the next frame.
struct RenderQuality {
    enum class AnisotropicFiltering {
        Off,
        PerTexture, // for textures whose anisotropy level asks for it
        Forced,     // for every texture
    };

    int antiAliasingSamples = 0; // 0 or 1: off; more: multisampling, capped at what the GPU offers
    bool shadows = false;        // sun shadows
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;
    int shadowMapSize = 2048;     // pixels per side
    float shadowDistance = 80.0f; // metres from the camera that sun shadows reach
    // Share of the screen's pixels the 3D picture is drawn with (0.5: half as many pixels, each side
    // 1/√2 as long), then scaled up to the screen; what is drawn over it (the UI) stays at full size.
    float renderScale = 1.0f;
    static constexpr float minRenderScale = 0.5f;
};

} // namespace hb
