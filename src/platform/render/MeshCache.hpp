#pragma once

#include "platform/render/Mesh.hpp"
#include "platform/render/MeshData.hpp"

#include <map>
#include <memory>

namespace hb {

// The GPU copies of CPU meshes, made on first use and dropped once the CPU mesh is gone. Needs a
// current GL context.
class MeshCache {
public:
    const Mesh& upload(const std::shared_ptr<const MeshData>& data);
    // Frees the GPU copies of meshes nobody holds any more.
    void dropUnused();
    std::size_t size() const { return meshes_.size(); }

private:
    struct Entry {
        std::weak_ptr<const MeshData> data; // tells a freed mesh from a new one at the same address
        std::unique_ptr<Mesh> mesh;
    };
    std::map<const MeshData*, Entry> meshes_;
};

} // namespace hb
