/*
 * Supplies the fog code that shaders include and fills its uniforms from FogSettings. The
 * constructor looks up the locations once for one program, and apply() then sets them for the
 * program in use.
 */
#include "platform/render/FogShading.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace hb {
namespace {

// These numbers are repeated as literals in the shader text below, so change both together.
enum ShaderFogMode { kNone = 0, kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

int shaderMode(const FogSettings& fog) {
    if (!fog.enabled) {
        return kNone;
    }
    switch (fog.mode) {
    case FogSettings::Mode::Linear:
        return kLinear;
    case FogSettings::Mode::Exponential:
        return kExponential;
    case FogSettings::Mode::ExponentialSquared:
        return kExponentialSquared;
    }
    return kNone;
}

} // namespace

// Linear fog from 100 to 300 leaves (300 - 150) / 200 = 0.75 visibility at distance 150. The max
// avoids dividing by zero when start and end are equal.
const char* FogShading::glsl() {
    return R"(
uniform int uFogMode;
uniform vec3 uFogColour;
uniform vec3 uFogParameters; // start, end, density

float fogVisibility(float distance) {
    if (uFogMode == 1) {
        return clamp((uFogParameters.y - distance) / max(uFogParameters.y - uFogParameters.x, 1e-4), 0.0, 1.0);
    }
    if (uFogMode == 2) {
        return exp(-uFogParameters.z * distance);
    }
    if (uFogMode == 3) {
        float depth = uFogParameters.z * distance;
        return exp(-depth * depth);
    }
    return 1.0;
}
)";
}

FogShading::FogShading(const ShaderProgram& program)
    : mode_(program.location("uFogMode"))
    , colour_(program.location("uFogColour"))
    , parameters_(program.location("uFogParameters")) {}

void FogShading::apply(const FogSettings& fog) const {
    glUniform1i(mode_, shaderMode(fog));
    glUniform3fv(colour_, 1, glm::value_ptr(ShaderProgram::toLinear(fog.colour)));
    // The order has to match x, y and z of uFogParameters.
    glUniform3f(parameters_, fog.start, fog.end, fog.density);
}

} // namespace hb
