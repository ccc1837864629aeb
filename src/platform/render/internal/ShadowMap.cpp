/*
 * Renders the scene's depth from the sun and supplies the matrix for looking it up. fit() derives
 * the sun's view from the camera, and render() draws the casters with the matrix fit() left
 * behind, so fit() has to run first whenever the view changes. The depth texture stays attached to
 * the framebuffer from construction on, and bind() offers it to the pass that samples it.
 */
#include "platform/render/internal/ShadowMap.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/internal/ShaderLayout.hpp"
#include "platform/render/internal/WindSway.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace hb {
namespace {

// The sway strength is vertex alpha times uWind, and the phase comes per instance, in the w of the
// first normal matrix column.
constexpr const char* kVertex = R"(
uniform mat4 uLightViewProjection;
uniform float uWind;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    world.xyz += windSway(world.xyz, aColour.a * uWind, aNormalMatrix0.w);
    gl_Position = uLightViewProjection * world;
}
)";

// Empty because depth is written without it and the framebuffer has no colour attachment.
constexpr const char* kFragment = R"(
void main() {
}
)";

// Casters up to this far beyond the shadowed region toward the sun still cast into it (hills, tall
// buildings).
constexpr float kCasterReach = 150.0f;

} // namespace

ShadowMap::ShadowMap(int size)
    : size_(size)
    , program_("shadow depth",
               std::string(ShaderLayout::kVertexInputs) + "uniform float uTime;\n" + WindSway::glsl() +
                   kVertex,
               kFragment)
    , lightViewProjectionAt_(program_.location("uLightViewProjection"))
    , windAt_(program_.location("uWind"))
    , timeAt_(program_.location("uTime")) {
    glGenTextures(1, &depthTexture_);
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with comparison gives 2 x 2 percentage-closer filtering for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A reference depth no greater than the stored one passes, so a lookup gives 1 where lit and 0
    // in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
    const GLenum none = GL_NONE;
    // With only depth attached, the draw and read buffers have to be none.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depthTexture_);
}

int ShadowMap::render(const DrawList& casters, unsigned int instanceBuffer, float time, bool wind) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // The scissor test and the depth mask also limit glClear, so both are reset before it;
    // otherwise old depth could stay in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Other passes (the user interface) leave the depth test off; without it no depth is written.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, so that open meshes such as planes do; the offset keeps lit surfaces from
    // shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number scales with the surface's slope as the sun sees it, the second is a
    // constant push, so steep surfaces are moved further back.
    glPolygonOffset(1.5f, 2.0f);
    program_.use();
    glUniformMatrix4fv(lightViewProjectionAt_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    glUniform1f(timeAt_, time);
    int drawCalls = 0;
    for (const DrawList::Batch& batch : casters.batches()) {
        glUniform1f(windAt_, wind ? DrawList::swayOf(*batch.material) : 0.0f);
        // The batch counts in instances, the buffer offset in bytes.
        batch.mesh->draw(instanceBuffer, batch.first * sizeof(DrawInstance), batch.count);
        ++drawCalls;
    }
    // Offset and culling are put back for later passes, but the viewport stays at the map's size.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    return drawCalls;
}

void ShadowMap::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
}

void ShadowMap::fit(const CameraView& camera, const glm::vec3& sunDirection, float aspect, float distance) {
    // Bounding sphere of the camera's view between the near plane and the shadow distance.
    const float far = std::min(distance, camera.farClip);
    reach_ = far;
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const glm::vec3 forward = camera.forward();
    const glm::vec3 up = camera.up();
    const glm::vec3 right = glm::cross(up, forward);
    std::array<glm::vec3, 8> corners;
    glm::vec3 centre(0.0f);
    // Bit 0 of i picks right or left, bit 1 up or down, bit 2 far or near: 5 is the far lower
    // right corner.
    for (int i = 0; i < 8; ++i) {
        const float depth = (i & 4) != 0 ? far : camera.nearClip;
        const float halfHeight = depth * tanHalf;
        const glm::vec3 corner = camera.position + forward * depth +
                                 right * (((i & 1) != 0 ? 1.0f : -1.0f) * halfHeight * aspect) +
                                 up * (((i & 2) != 0 ? 1.0f : -1.0f) * halfHeight);
        corners[static_cast<std::size_t>(i)] = corner;
        centre += corner / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) {
        radius = std::max(radius, glm::distance(centre, corner));
    }
    // A radius in whole metres and a centre on the texel grid keep shadow edges from crawling as the
    // camera moves and turns.
    radius = std::ceil(radius);
    // The sphere's diameter spans the map: a radius of 41.3 rounds up to 42, and at size 2048 a
    // texel is 84 / 2048, about 0.041 m.
    texelSize_ = 2.0f * radius / static_cast<float>(size_);
    // The up vector must not be parallel to the view, so within about 8 degrees of vertical the z
    // axis replaces y.
    const glm::vec3 reference = std::abs(sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Looking from the origin, not from the camera, keeps the texel grid fixed in the world while
    // the camera moves.
    const glm::mat4 lightRotation = glm::lookAtLH(glm::vec3(0.0f), sunDirection, reference);
    glm::vec3 lightCentre(lightRotation * glm::vec4(centre, 1.0f));
    // At 0.041 m a texel, 12.37 lies 301.6 texels out and drops to 301, about 12.35. Depth has no
    // texel grid, so z is left alone.
    lightCentre.x = std::floor(lightCentre.x / texelSize_) * texelSize_;
    lightCentre.y = std::floor(lightCentre.y / texelSize_) * texelSize_;
    const glm::mat4 lightView = glm::translate(glm::mat4(1.0f), -lightCentre) * lightRotation;
    // Depth grows away from the sun, so only the near plane is moved out by kCasterReach.
    lightViewProjection_ =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kCasterReach, radius) * lightView;
    // Scales first, then shifts: -1 becomes 0 and 1 becomes 1, for depth too.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    shadowMatrix_ = toTexture * lightViewProjection_;
}

} // namespace hb
