#include "platform/render/Mesh.hpp"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>

namespace hb {
namespace {

using Vertex = MeshData::Vertex;

void vertexAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    vertexAttribute(0, 3, offsetof(Vertex, position));
    vertexAttribute(1, 3, offsetof(Vertex, normal));
    vertexAttribute(2, 2, offsetof(Vertex, uv));
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

Mesh::Sphere Mesh::worldBounds(const glm::mat4& model) const {
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(bounds_.centre, 1.0f)), bounds_.radius * scale};
}

void Mesh::draw() const {
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

} // namespace hb
