/*
 * Draws a finished picture over the bound framebuffer with one triangle and no vertex buffer. The
 * fragment shader either copies the picture with a filtered read or also blends along edges that
 * it finds by contrast. The constructor sets the sampler's unit once; the texel size and the
 * smoothing switch are set on each draw. Afterwards face culling is on again, but the scissor
 * test, depth test and blending stay off, so whatever draws next has to enable what it needs.
 */
#include "platform/render/internal/PostPass.hpp"

#include "platform/render/internal/TextureTarget.hpp"

#include <epoxy/gl.h>

namespace hb {
namespace {

constexpr int kPictureUnit = 0;

// Vertices 0, 1 and 2 get the corners (0, 0), (0, 2) and (2, 0), which become the positions (-1,
// -1), (-1, 3) and (3, -1). The part inside the viewport has coordinates 0 to 1, and there is no
// diagonal seam as with two triangles.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 2), float((gl_VertexID << 1) & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edges are found by brightness contrast between the four diagonal neighbours; the pixel is then
// blended along the edge. Flat areas cost five filtered reads, edges four more.
constexpr const char* kFragment = R"(
in vec2 vUv;
out vec4 fragColour;
uniform sampler2D uPicture;
uniform vec2 uTexel; // one texel of the picture, in texture units
uniform int uSmooth;

float luma(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec3 centre = texture(uPicture, vUv).rgb;
    if (uSmooth == 0) {
        fragColour = vec4(centre, 1.0);
        return;
    }
    float nw = luma(texture(uPicture, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = luma(texture(uPicture, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = luma(texture(uPicture, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = luma(texture(uPicture, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float middle = luma(centre);
    float lowest = min(middle, min(min(nw, ne), min(sw, se)));
    float highest = max(middle, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < max(0.04, highest * 0.125)) {
        fragColour = vec4(centre, 1.0);
        return;
    }
    vec2 direction = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 inner = 0.5 * (texture(uPicture, vUv - direction / 6.0).rgb + texture(uPicture, vUv + direction / 6.0).rgb);
    vec3 outer = 0.5 * inner + 0.25 * (texture(uPicture, vUv - 0.5 * direction).rgb +
                                       texture(uPicture, vUv + 0.5 * direction).rgb);
    float outerLuma = luma(outer);
    fragColour = vec4(outerLuma < lowest || outerLuma > highest ? inner : outer, 1.0);
}
)";

} // namespace

PostPass::PostPass()
    : program_("post", kVertex, kFragment)
    , texelAt_(program_.location("uTexel"))
    , smoothAt_(program_.location("uSmooth")) {
    // A core profile draws only with a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &vertexArray_);
    program_.use();
    glUniform1i(program_.location("uPicture"), kPictureUnit);
}

PostPass::~PostPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void PostPass::draw(const TextureTarget& picture, glm::ivec2 size, bool smoothEdges) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The triangle runs clockwise, which is a back face by GL's default, so culling could drop it.
    glDisable(GL_CULL_FACE);
    program_.use();
    picture.bindColour(kPictureUnit);
    // Taken from the picture and not from the window, because the shader steps between the
    // picture's own texels.
    glUniform2f(texelAt_, 1.0f / static_cast<float>(picture.size().x),
                1.0f / static_cast<float>(picture.size().y));
    // With smoothing on, a pixel is still copied unchanged when the brightness range around it is
    // below the larger of 0.04 and an eighth of the highest: at a highest of 0.8 the bar is 0.1.
    glUniform1i(smoothAt_, smoothEdges ? 1 : 0);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
}

} // namespace hb
