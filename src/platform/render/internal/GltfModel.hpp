#pragma once

#include "platform/render/MeshData.hpp"

#include <optional>
#include <string>

namespace hb {

// The triangles of every mesh of a glTF file's default scene (.gltf or .glb), placed by their node
// transforms and merged into one mesh in our left-handed axes. Errors are logged with the path.
class GltfModel {
public:
    static std::optional<MeshData> load(const std::string& path);
};

} // namespace hb
