/*
 * Uploads vertices and indices to GL once, then draws them as many instances at a time. The
 * constructor measures a bounding sphere and records the per-vertex layout in a vertex array; draw
 * adds the per-instance layout, since that buffer and offset change from call to call.
 * Construction, drawing and destruction all need a current GL context.
 */
#include "platform/render/Mesh.hpp"

#include "platform/render/internal/DrawInstance.hpp"
#include "platform/render/internal/ShaderLayout.hpp"

#include <algorithm>
#include <epoxy/gl.h>

namespace hb {
namespace {

using Vertex = MeshData::Vertex;

// The offset refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the vertex
// array and buffer must be bound first. Types other than float are normalised: a colour byte of
// 255 reaches the shader as 1.0.
void vertexAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Mesh::Mesh(const MeshData& data)
    : indexCount_(static_cast<int>(data.indices.size())) {
    if (!data.vertices.empty()) {
        glm::vec3 low = data.vertices.front().position;
        glm::vec3 high = low;
        for (const Vertex& vertex : data.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        // The centre is the middle of the bounding box, and the radius then reaches to the
        // farthest vertex, so every vertex lies inside the sphere. A mesh without vertices keeps
        // the default bounds.
        bounds_.centre = 0.5f * (low + high);
        for (const Vertex& vertex : data.vertices) {
            bounds_.radius = std::max(bounds_.radius, glm::distance(bounds_.centre, vertex.position));
        }
    }

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // This binding is stored in the bound vertex array, which is how draw finds the indices
    // without binding them again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    vertexAttribute(ShaderLayout::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    vertexAttribute(ShaderLayout::kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    vertexAttribute(ShaderLayout::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    vertexAttribute(ShaderLayout::kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    for (GLuint column = 0; column < ShaderLayout::kInstanceColumns; ++column) {
        glEnableVertexAttribArray(ShaderLayout::kModel + column);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(ShaderLayout::kModel + column, 1);
    }
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// The longest matrix column is the largest scale along an axis, so with scale 1, 3, 2 a radius of
// 2 becomes 6. The sphere may be larger than needed but still encloses a rotated and unevenly
// scaled mesh.
Mesh::Sphere Mesh::worldBounds(const glm::mat4& model) const {
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(bounds_.centre, 1.0f)), bounds_.radius * scale};
}

void Mesh::draw(unsigned int instanceBuffer, std::size_t offset, int count) const {
    glBindVertexArray(vertexArray_);
    // Must come before the pointers below, each of which captures the buffer bound here. The
    // offset is in bytes, so one buffer can hold the instances of several batches.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    // An attribute holds at most four floats, so the matrix is passed as four consecutive columns.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(ShaderLayout::kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset + offsetof(DrawInstance, model) +
                                                            column * sizeof(glm::vec4)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttribPointer(ShaderLayout::kNormalMatrix + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset + offsetof(DrawInstance, normalMatrix) +
                                                            column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(ShaderLayout::kData, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + offsetof(DrawInstance, data)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace hb
