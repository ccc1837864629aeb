/*
 * Paints the background with one triangle that covers the screen. The constructor links the
 * program and looks up the uniform locations once; draw() then passes in the camera's inverse
 * rotation and projection, from which the vertex stage finds a direction per corner and the
 * fragment stage a colour per direction. It depends on the depth already in the buffer to stay
 * behind what was drawn.
 */
#include "platform/render/SkyPass.hpp"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hb {
namespace {

// Vertex indices 0, 1 and 2 give the corners (-1,-1), (-1,3) and (3,-1), so the screen square lies
// inside the triangle. With z equal to w the depth comes out as exactly 1.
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

// The square root makes the horizon colour give way quickly: at height 0.25 the blend is already
// half zenith. The disc is cut off at the horizon by step(), while the glow carries on below it.
constexpr const char* kFragment = R"(
in vec3 vDirection;
out vec4 fragColour;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColour;    // black: no sun
uniform float uSunCos;      // cosine of the sun disc's angular radius
void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 colour = height >= 0.0 ? mix(uHorizon, uZenith, sqrt(height)) : mix(uHorizon, uGround, pow(-height, 0.4));
    float towardSun = max(dot(direction, uSunDirection), 0.0);
    float glow = 0.5 * pow(towardSun, 256.0) + 0.15 * pow(towardSun, 16.0);
    float disc = smoothstep(uSunCos - 0.0004, uSunCos + 0.0004, towardSun) * step(0.0, height);
    colour = mix(colour + uSunColour * glow, uSunColour, disc);
    fragColour = vec4(clamp(colour, 0.0, 1.0), 1.0);
}
)";

} // namespace

SkyPass::SkyPass()
    : program_("sky", kVertex, kFragment)
    , inverseViewProjection_(program_.location("uInverseViewProjection"))
    , zenith_(program_.location("uZenith"))
    , horizon_(program_.location("uHorizon"))
    , ground_(program_.location("uGround"))
    , sunDirection_(program_.location("uSunDirection"))
    , sunColour_(program_.location("uSunColour"))
    , sunCos_(program_.location("uSunCos")) {
    // A core profile refuses to draw without a vertex array bound, even when no attribute is read.
    glGenVertexArrays(1, &vertexArray_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vertexArray_); }

void SkyPass::draw(const RenderFrame& frame, float aspect) {
    const CameraView& camera = frame.camera;
    // Looking from the origin leaves the camera's position out, so the sky does not shift as the
    // camera moves.
    const glm::mat4 rotationOnly = glm::lookAtLH(glm::vec3(0.0f), camera.forward(), camera.up());
    const glm::mat4 inverse = glm::inverse(camera.projection(aspect) * rotationOnly);
    const SkyGradient& sky = frame.sky;
    const bool sunShows = sky.sunSize > 0.0f && frame.sun.intensity > 0.0f;
    // Intensity dims the sun below 1 but does not brighten it above: 0.5 gives half the colour, 3
    // the plain colour.
    const glm::vec3 sunColour = sunShows ? frame.sun.colour * std::min(frame.sun.intensity, 1.0f) : glm::vec3(0.0f);

    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(zenith_, 1, glm::value_ptr(sky.zenith));
    glUniform3fv(horizon_, 1, glm::value_ptr(sky.horizon));
    glUniform3fv(ground_, 1, glm::value_ptr(sky.ground));
    // The light's direction points away from the sun, hence the minus. It must not have zero
    // length, or normalising it fails.
    glUniform3fv(sunDirection_, 1, glm::value_ptr(-glm::normalize(frame.sun.direction)));
    glUniform3fv(sunColour_, 1, glm::value_ptr(sunColour));
    glUniform1f(sunCos_, std::cos(glm::radians(0.5f * sky.sunSize)));

    // The triangle sits at depth 1, the same as a buffer cleared to 1, and GL_LESS would reject it
    // there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // These go back to fixed values, not to whatever the caller had set.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace hb
