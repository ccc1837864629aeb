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
    bool softShadows = true;      // shadow edges blurred over a few texels; off: one filtered tap
    // Each side of the 3D picture against the window's at this quality; the UI is always sharp.
    float pictureScale = 1.0f;
    static constexpr float minPictureScale = 0.25f;
    // The player's share of those pixels (0.5: half as many, each side 1/√2 as long), on top.
    float renderScale = 1.0f;
    static constexpr float minRenderScale = 0.5f;
    bool edgeSmoothing = false; // post-process anti-aliasing of the 3D picture
    bool clouds = true;         // moving clouds in the sky
    bool waterWaves = true;     // water ripples, shimmers and foams at the shore; off: a calm mirror
    bool wind = true;           // foliage sways
    int lampLimit = 12;         // lamps (headlights first, then street lamps) that light each pixel
};

} // namespace hb
