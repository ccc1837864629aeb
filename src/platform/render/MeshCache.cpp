#include "platform/render/MeshCache.hpp"

namespace hb {

const Mesh& MeshCache::upload(const std::shared_ptr<const MeshData>& data) {
    Entry& entry = meshes_[data.get()];
    if (!entry.mesh || entry.data.expired()) {
        entry.data = data;
        entry.mesh = std::make_unique<Mesh>(*data);
    }
    return *entry.mesh;
}

void MeshCache::dropUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.data.expired(); });
}

} // namespace hb
