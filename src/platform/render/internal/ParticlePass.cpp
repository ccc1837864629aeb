/*
 * Turns each particle into one instance of a four-corner strip that the vertex shader spreads
 * along the camera's right and up axes. The constructor records the vertex layout once; each draw
 * then sorts a batch if its blending needs it, uploads it into the one instance buffer and draws
 * it before the next batch overwrites that buffer. Batches are drawn in the order the frame lists
 * them and are not sorted against each other. Draw sets the blend, cull and depth-write state it
 * needs and leaves fixed values behind, not the ones it found.
 */
#include "platform/render/internal/ParticlePass.hpp"

#include "platform/render/Texture.hpp"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

constexpr int kSpriteUnit = 0;

// Differs from the sprite's unit because GL refuses to draw when two samplers of different types
// in one program point at the same unit.
constexpr int kShadowUnit = 1;

// The vertex stage has no default precision for the shadow map (OpenGL ES).
constexpr const char* kShadowPrecision = "precision highp sampler2DShadow;\n";

// The size is the quad's full side: a corner at 0.5 with size 2 lies 1 unit from the centre along
// that axis. Light is worked out at the corners and interpolated. Shadow, lamps and the direction
// to the eye use the particle's centre, so that the four corners differ only by their normals. The
// sun term runs from 0.35 to 1, and the light through the puff ends as 0.6 times the fourth power
// of the cosine.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;       // -0.5 .. 0.5
layout(location = 1) in vec4 aPositionSize; // per particle
layout(location = 2) in vec4 aColour;       // per particle
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform int uLit;
out vec2 vUv;
out vec4 vColour;
out vec3 vLight;
out vec3 vWorldPosition;
void main() {
    vec3 right = uCameraRight * aCorner.x;
    vec3 up = uCameraUp * aCorner.y;
    vec3 world = aPositionSize.xyz + (right + up) * aPositionSize.w;
    vUv = aCorner + 0.5;
    vColour = aColour;
    vWorldPosition = world;
    vLight = vec3(1.0);
    if (uLit == 1) {
        // The puff as a ball: its corners face out and toward the camera.
        vec3 toEye = normalize(uCameraPosition - aPositionSize.xyz);
        vec3 normal = normalize((right + up) * 1.4 + toEye * 0.5);
        float sun = 0.35 + 0.65 * max(dot(normal, uSunDirection), 0.0);
        // Light through a thin puff toward a viewer who looks at the sun.
        float through = max(dot(-toEye, uSunDirection), 0.0);
        through *= through;
        through *= through * 0.6;
        // A puff in the shade of the truck, a house or a tree gets none of the sun.
        float inSun = sunShadow(aPositionSize.xyz, vec3(0.0, 1.0, 0.0));
        vLight = uAmbient + uSunColour * ((sun + through) * inSun) +
                 lampLight(vec3(1.0), 0.0, aPositionSize.xyz, normal, toEye);
    }
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec3 vLight;
in vec3 vWorldPosition;
out vec4 fragColour;
uniform sampler2D uSprite;
uniform int uAdditive;
void main() {
    vec4 texel = texture(uSprite, vUv);
    vec3 colour = toLinear(vColour.rgb * texel.rgb) * vLight;
    if (uAdditive == 1) {
        colour *= fogVisibility(length(uCameraPosition - vWorldPosition));
    } else {
        colour = fogged(colour, vWorldPosition);
    }
    // Both kinds blend in one state, as the surfaces do (see SurfacePass::setBlend).
    float alpha = vColour.a * texel.a;
    fragColour = vec4(toDisplay(colour) * alpha, uAdditive == 1 ? 0.0 : alpha);
}
)";

// Triangle strip of one quad.
constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};

} // namespace

// The order of the source pieces matters: the precision line has to come before the shadow sampler
// is declared, and the shadow code reads the camera position that the common code declares.
ParticlePass::ParticlePass(const Texture& defaultSprite)
    : defaultSprite_(defaultSprite)
    , program_("particles", SceneShading::glsl() + kShadowPrecision + SceneShading::shadowGlsl() + kVertex,
               SceneShading::glsl() + kFragment)
    , scene_(program_)
    , viewProjection_(program_.location("uViewProjection"))
    , cameraRight_(program_.location("uCameraRight"))
    , cameraUp_(program_.location("uCameraUp"))
    , lit_(program_.location("uLit"))
    , additive_(program_.location("uAdditive")) {
    // glUniform1i writes to the program in use. The value stays with the program, so the sprite's
    // unit is set just once.
    program_.use();
    glUniform1i(program_.location("uSprite"), kSpriteUnit);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);
    // An attribute pointer remembers the buffer bound at the time of the call, so each buffer is
    // bound before its pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glEnableVertexAttribArray(1);
    // Reads four floats from the start of Particle, so its position has to come first with the
    // size directly after it.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Particle), reinterpret_cast<const void*>(0));
    // Steps once per instance, while attribute 0 runs through the four corners again for each
    // quad.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Particle),
                          reinterpret_cast<const void*>(offsetof(Particle, colour)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
}

int ParticlePass::draw(const RenderFrame& frame, const FrameLighting& lighting,
                       const glm::mat4& viewProjection, RenderQuality::AnisotropicFiltering filtering) {
    const CameraView& camera = frame.camera;
    const glm::vec3 forward = camera.forward();
    const glm::vec3 up = camera.up();
    // With up along +Y and forward along +Z this order gives +X; swapping the operands would
    // mirror the sprites.
    const glm::vec3 right = glm::cross(up, forward);

    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraRight_, 1, glm::value_ptr(right));
    glUniform3fv(cameraUp_, 1, glm::value_ptr(up));
    scene_.apply(lighting, kShadowUnit);
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array, so the uploads below need it set
    // here.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without this the see-through parts of a quad would hide particles drawn after it.
    glDepthMask(GL_FALSE);

    int drawCalls = 0;
    for (const ParticleBatch& batch : frame.particles) {
        if (batch.particles.empty()) {
            continue;
        }
        // The frame is const, so the sorting is done on a copy; assign reuses the memory of
        // earlier batches.
        sorted_.assign(batch.particles.begin(), batch.particles.end());
        if (!batch.additive) {
            // Alpha blending needs the farthest first.
            const auto depth = [&](const Particle& particle) {
                // Depth along the view direction, not distance: particles side by side on a plane
                // facing the camera count as equally far.
                return glm::dot(particle.position - camera.position, forward);
            };
            std::sort(sorted_.begin(), sorted_.end(),
                      [&](const Particle& a, const Particle& b) { return depth(a) > depth(b); });
        }
        // Gives the same buffer new storage, so the pointers in the vertex array stay valid and
        // draws already issued keep their own data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted_.size() * sizeof(Particle)),
                     sorted_.data(), GL_STREAM_DRAW);
        (batch.texture != nullptr ? *batch.texture : defaultSprite_).bind(kSpriteUnit, filtering);
        glUniform1i(lit_, batch.lit ? 1 : 0);
        glUniform1i(additive_, batch.additive ? 1 : 0);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sorted_.size()));
        ++drawCalls;
    }

    // glClear respects the depth mask too, so leaving it off would keep a later depth clear from
    // doing anything.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    return drawCalls;
}

} // namespace hb
