/*
 * Paints the sky with a single screen-filling triangle, whose fragment shader works out a colour
 * from the view direction alone. draw() turns the camera's rotation and projection into those
 * directions, shares the scene's light through SceneShading, and relies on the depth buffer to
 * keep the sky behind surfaces already drawn. It leaves depth writing on and the comparison at
 * GL_LESS.
 */
#include "platform/render/internal/SkyPass.hpp"

#include "platform/render/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

constexpr int kCloudUnit = 0;
// apply() takes a shadow unit although this program leaves out shadowGlsl(); it is kept apart from
// the clouds' unit.
constexpr int kUnusedShadowUnit = 1;

// Vertex indices 0, 1 and 2 give the corners (-1, -1), (-1, 3) and (3, -1), which together cover
// the whole screen.
constexpr const char* kVertex = R"(
uniform mat4 uInverseViewProjection; // of the camera's rotation only
out vec3 vDirection;
void main() {
    // One triangle covering the screen, on the far plane, wound clockwise like every front face.
    vec2 corner = vec2(float(gl_VertexID & 2), float((gl_VertexID << 1) & 2)) * 2.0 - 1.0;
    vec4 world = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = world.xyz / world.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The order matters: clouds cover the gradient and glow, the disc shows only where cloud cover
// leaves room, and haze goes over everything near the horizon, fading out by a height of 0.2. The
// 0.06 added to the height keeps the cloud coordinates finite at the horizon.
constexpr const char* kFragment = R"(
in vec3 vDirection;
out vec4 fragColour;
uniform vec3 uSunDisc; // linear; black: no sun
uniform float uSunCos; // cosine of the sun disc's angular radius
uniform sampler2D uClouds;
uniform int uCloudsOn;
uniform int uHazeOn;

// x to the power 8, by squaring.
float eighth(float x) {
    x *= x;
    x *= x;
    return x * x;
}

void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 colour = skyGradient(direction);
    float towardSun = max(dot(direction, uSunDirection), 0.0);
    float glow8 = eighth(towardSun);
    float glow64 = eighth(glow8);
    float glow256 = glow64 * glow64;
    glow256 *= glow256;
    float glow2 = towardSun * towardSun;
    float glow12 = glow8 * glow2 * glow2;
    colour += uSunDisc * (0.5 * glow256 + 0.12 * glow12);
    float cover = 0.0;
    if (uCloudsOn == 1 && height > 0.0) {
        // A layer high above, seen through its flattening toward the horizon; drifting with the wind.
        vec2 at = direction.xz / (height + 0.06);
        vec2 clouds = texture(uClouds, at * 0.22 + uTime * vec2(0.0035, 0.0012)).rg;
        float detail = texture(uClouds, at * 0.61 + uTime * vec2(0.006, 0.002)).g;
        float density = clamp(clouds.r * 1.1 + (clouds.g + detail) * 0.35 - 0.8, 0.0, 1.0);
        cover = smoothstep(0.0, 0.45, density) * smoothstep(0.0, 0.18, height);
        vec3 shade = mix(uSkyHorizon * 1.1, uAmbient * 0.9 + uSunColour * 0.55, 1.0 - 0.6 * density);
        shade += uSunColour * 0.45 * glow8 * (1.0 - density);
        colour = mix(colour, shade, cover * 0.92);
    }
    float disc = smoothstep(uSunCos - 0.0004, uSunCos + 0.0004, towardSun) * step(0.0, height);
    colour = mix(colour, uSunDisc * 4.0, disc * (1.0 - cover));
    if (uHazeOn == 1) {
        colour = mix(colour, hazeColour(direction), 1.0 - smoothstep(-0.03, 0.2, height));
    }
    fragColour = vec4(toDisplay(colour), 1.0);
}
)";

} // namespace

SkyPass::SkyPass(const Texture& clouds)
    : clouds_(clouds)
    , program_("sky", kVertex, SceneShading::glsl() + kFragment)
    , scene_(program_)
    , inverseViewProjection_(program_.location("uInverseViewProjection"))
    , sunDisc_(program_.location("uSunDisc"))
    , sunCos_(program_.location("uSunCos"))
    , cloudsOn_(program_.location("uCloudsOn"))
    , hazeOn_(program_.location("uHazeOn")) {
    glGenVertexArrays(1, &vertexArray_);
    // glUniform acts on the program in use; the sampler's unit then stays with the program, so
    // once is enough.
    program_.use();
    glUniform1i(program_.location("uClouds"), kCloudUnit);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::draw(const RenderFrame& frame, const FrameLighting& lighting, float aspect, bool clouds) {
    const CameraView& camera = frame.camera;
    // Leaving out the camera's position makes the unprojected points pure directions, so the sky
    // does not shift as the camera travels.
    const glm::mat4 rotationOnly = glm::lookAtLH(glm::vec3(0.0f), camera.forward(), camera.up());
    const glm::mat4 inverse = glm::inverse(camera.projection(aspect) * rotationOnly);
    const SkyGradient& sky = frame.sky;
    const bool sunShows = sky.sunSize > 0.0f && frame.sun.intensity > 0.0f;
    const glm::vec3 sunDisc =
        sunShows ? ShaderProgram::toLinear(frame.sun.colour) * std::min(frame.sun.intensity, 1.0f)
                 : glm::vec3(0.0f);

    program_.use();
    // Works on a copy, so the caller's lighting keeps its shadow for other passes.
    FrameLighting noShadow = lighting;
    noShadow.shadow = nullptr;
    scene_.apply(noShadow, kUnusedShadowUnit);
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sunDisc_, 1, glm::value_ptr(sunDisc));
    // sunSize is the full angle across in degrees, so half of it is the radius: 2 gives the cosine
    // of 1 degree, about 0.99985.
    glUniform1f(sunCos_, std::cos(glm::radians(0.5f * sky.sunSize)));
    glUniform1i(cloudsOn_, clouds ? 1 : 0);
    glUniform1i(hazeOn_, lighting.fog.enabled ? 1 : 0);
    clouds_.bind(kCloudUnit, RenderQuality::AnisotropicFiltering::Off);

    // The triangle lies at depth 1, the usual cleared value, so GL_LESS would reject it even where
    // nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace hb
