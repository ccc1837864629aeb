#pragma once

#include "platform/render/MeshData.hpp"
#include "platform/render/MeshShape.hpp"

#include <memory>
#include <string_view>

namespace hb {

// Meshes on the CPU, shared by every renderer that asks for the same one while any of them holds it:
// every box is one mesh of size 1, scaled where it is drawn (see MeshRenderer::meshScale), so that
// boxes of every size draw together. Unloadable models are logged and give null.
class MeshLibrary {
public:
    // Null for shapes that are not primitives.
    static std::shared_ptr<const MeshData> primitive(MeshShape shape);
    // A glTF file by its name under the asset folder.
    static std::shared_ptr<const MeshData> model(std::string_view name);
};

} // namespace hb
