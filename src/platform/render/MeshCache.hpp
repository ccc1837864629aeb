#pragma once

#include "platform/render/HeightField.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/Texture.hpp"

#include <map>
#include <memory>

namespace hb {

// The GPU copies of CPU meshes and height fields, made on first use and dropped once the CPU data is
// gone. Needs a current GL context.
class MeshCache {
public:
    const Mesh& upload(const std::shared_ptr<const MeshData>& data);
    // The heights as a texture of one float per sample (see Texture).
    const Texture& heights(const std::shared_ptr<const HeightField>& field);
    // Frees the GPU copies of meshes nobody holds any more.
    void dropUnused();
    std::size_t size() const { return meshes_.size() + heights_.size(); }

private:
    struct Entry {
        std::weak_ptr<const MeshData> data; // tells a freed mesh from a new one at the same address
        std::unique_ptr<Mesh> mesh;
    };
    std::map<const MeshData*, Entry> meshes_;
    struct HeightsEntry {
        std::weak_ptr<const HeightField> field;
        std::unique_ptr<Texture> texture;
    };
    std::map<const HeightField*, HeightsEntry> heights_;
};

} // namespace hb
