#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/MeshShape.hpp"

#include <memory>
#include <string_view>

namespace hb {

// Meshes on the CPU, shared by every renderer that asks for the same one while any of them holds it:
// fifty trees of one size are one mesh. Bad sizes and unloadable models are logged and give null.
class MeshLibrary {
public:
    static std::shared_ptr<const MeshData> primitive(MeshShape shape, const Vec3& size);
    // A glTF file by its name under the asset folder.
    static std::shared_ptr<const MeshData> model(std::string_view name);
};

} // namespace hb
