#pragma once

#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/FrameLighting.hpp"

#include <string>

namespace hb {

// The light and air that every surface shader shares, as GLSL and as the uniforms behind it: the sun
// and the ambient light, the nearest lamps, the fog (brighter toward the sun, as the sky's haze is),
// the sun's shadow map and the time. glsl() is for either stage; shadowGlsl() adds sunShadow() for
// fragment shaders. Each program keeps its own uniform locations.
class SceneShading {
public:
    static std::string glsl();
    static const char* shadowGlsl();

    explicit SceneShading(const ShaderProgram& program);
    // The program has to be in use. Binds the shadow map to `shadowUnit`.
    void apply(const FrameLighting& lighting, int shadowUnit) const;

private:
    struct Locations {
        int cameraPosition, ambient, sunDirection, sunColour, sunGlow, time;
        int skyZenith, skyHorizon, skyGround;
        int fogMode, fogColour, fogParameters;
        int pointCount, pointPositionRange, pointColour;
        int spotCount, spotPositionRange, spotColour, spotDirectionCos, spotInnerCos, spotBeam;
        int shadowsOn, shadowMap, shadowMatrix, shadowParameters, shadowTaps;
    } at_;
};

} // namespace hb
