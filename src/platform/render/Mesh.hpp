#pragma once

#include "platform/render/MeshData.hpp"

#include <cstddef>

namespace hb {

// A mesh uploaded to the GPU (vertex array, vertex and index buffers). Every draw is instanced: the
// poses of its copies come from a buffer of DrawInstance records (see ShaderLayout). Needs a current
// GL context.
class Mesh {
public:
    struct Sphere {
        glm::vec3 centre;
        float radius;
    };

    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    int indexCount() const { return indexCount_; }
    int triangleCount() const { return indexCount_ / 3; }
    // Bounding sphere in the mesh's own space, for culling.
    const Sphere& bounds() const { return bounds_; }
    // The same sphere, enclosing the mesh after a transform.
    Sphere worldBounds(const glm::mat4& model) const;

    // Draws `count` copies whose DrawInstance records start at `offset` bytes into `instanceBuffer`.
    void draw(unsigned int instanceBuffer, std::size_t offset, int count) const;

private:
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    int indexCount_ = 0;
    Sphere bounds_{glm::vec3(0.0f), 0.0f};
};

} // namespace hb
