/*
 * Draws a UiMesh into a framebuffer with OpenGL. draw copies the vertices, moves their texture
 * coordinates onto atlas pages, merges neighbouring batches into runs, uploads everything once and
 * issues one draw call per run. The buffers and the vertex layout are made in the constructor and
 * reused, so construction, drawing and destruction all need the GL context to be current.
 */
#include "platform/ui/internal/UiRenderer.hpp"

#include "platform/render/GlErrors.hpp"
#include "platform/ui/UiMesh.hpp"

#include <cmath>
#include <epoxy/gl.h>

namespace hb::ui {
namespace {

// Maps pixels from the bottom left to clip space: x = 960 on a screen 1280 wide gives 960 / 1280 ×
// 2 - 1 = 0.5.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

} // namespace

UiRenderer::UiRenderer()
    : program_("ui", kVertex, kFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array records the attribute set-up that follows, including its buffer, so it must
    // be bound first; draw then only has to bind it again.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiMesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiMesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiMesh::Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiMesh::Vertex, color)));
    glBindVertexArray(0);
    logGlErrors("UI renderer set-up");
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Returns the number of draw calls. An empty mesh returns 0 and leaves the GL state alone.
int UiRenderer::draw(const UiMesh& mesh, glm::ivec2 framebufferSize, unsigned int framebuffer) {
    if (mesh.vertices().empty()) {
        return 0;
    }
    // The mesh's batches in atlas coordinates, neighbours on one page under one clip joined.
    vertices_.assign(mesh.vertices().begin(), mesh.vertices().end());
    runs_.clear();
    for (const UiMesh::Batch& batch : mesh.batches()) {
        const UiAtlas::Place& place = atlas_.place(batch.texture);
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            // With offset 0.5 and scale 0.25, a batch's 0 to 1 range becomes 0.5 to 0.75 on the
            // page.
            vertices_[i].uv = place.offset + vertices_[i].uv * place.scale;
        }
        // Only the latest run can grow, and only with vertices that directly follow it, so merging
        // keeps the back-to-front order.
        if (!runs_.empty() && runs_.back().texture == place.texture && *runs_.back().clip == batch.clip &&
            runs_.back().first + runs_.back().count == batch.first) {
            runs_.back().count += batch.count;
        } else {
            // The run points at the batch's own clip, so the mesh must not change until the loop
            // below has finished.
            runs_.push_back({place.texture, &batch.clip, batch.first, batch.count});
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    // Draw order alone decides what is on top, and quads mirrored by a negative scale must still
    // show, so depth testing and culling are off.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that an opaque target stays opaque: 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.use();
    glUniform2f(program_.location("uScreen"), static_cast<float>(framebufferSize.x),
                static_cast<float>(framebufferSize.y));
    glUniform1i(program_.location("uTexture"), 0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiMesh::Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);

    for (const Run& run : runs_) {
        if (*run.clip) {
            const Rect& c = **run.clip;
            // Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to
            // 21, a width of 11. The size is held at 0 or more because glScissor rejects negative
            // values.
            const auto x = static_cast<GLint>(std::floor(c.x));
            const auto y = static_cast<GLint>(std::floor(c.y));
            const auto w = static_cast<GLsizei>(std::max(0.0f, std::ceil(c.xMax()) - std::floor(c.x)));
            const auto h = static_cast<GLsizei>(std::max(0.0f, std::ceil(c.yMax()) - std::floor(c.y)));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
        } else {
            // An earlier run may have left the scissor test on.
            glDisable(GL_SCISSOR_TEST);
        }
        run.texture->bind(0, RenderQuality::AnisotropicFiltering::Off);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }

    // A scissor or depth mask left set would also limit later clears. Depth testing, culling and
    // the framebuffer binding stay as set above.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    logGlErrors("UI drawing");
    return static_cast<int>(runs_.size());
}

} // namespace hb::ui
