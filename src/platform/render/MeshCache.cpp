/*
 * Keeps one GPU copy per CPU object, found by its address, with a weak pointer beside it. A lookup
 * uploads when needed; dropUnused later frees copies whose CPU object has died.
 */
#include "platform/render/MeshCache.hpp"

namespace hb {

const Mesh& MeshCache::upload(const std::shared_ptr<const MeshData>& data) {
    Entry& entry = meshes_[data.get()];
    // A new mesh may get a freed one's address, so a cached copy counts only while its weak
    // pointer lives.
    if (!entry.mesh || entry.data.expired()) {
        entry.data = data;
        entry.mesh = std::make_unique<Mesh>(*data);
    }
    return *entry.mesh;
}

const Texture& MeshCache::heights(const std::shared_ptr<const HeightField>& field) {
    HeightsEntry& entry = heights_[field.get()];
    if (!entry.texture || entry.field.expired()) {
        entry.field = field;
        entry.texture = std::make_unique<Texture>(field->columns, field->rows, field->heights);
    }
    return *entry.texture;
}

void MeshCache::dropUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.data.expired(); });
    std::erase_if(heights_, [](const auto& entry) { return entry.second.field.expired(); });
}

} // namespace hb
