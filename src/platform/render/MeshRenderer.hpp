#pragma once

#include "platform/core/AssetRef.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshData.hpp"
#include "platform/render/MeshShape.hpp"

#include <memory>
#include <string>

namespace hb {

HB_ENUM_NAMES(MeshShape, None, Box, Plane, Sphere, Cylinder, Cone, Model, Custom)

class GltfModel;

// Draws a mesh at its object's pose with a material: a primitive of a size, a glTF model, or a mesh
// made in code (a road strip). The mesh is built when first asked for after its shape changed.
class MeshRenderer : public ListedBehaviour<MeshRenderer> {
    HB_BEHAVIOUR(MeshRenderer, Behaviour)

public:
    MeshShape shape = MeshShape::Box;
    Vec3 size{1.0f}; // see MeshShape
    AssetRef<GltfModel> model;
    bool castShadows = true;

    Material material; // this renderer's own
    // When set, drawn instead of the own material: one material for several renderers, such as the
    // brake lights of a truck.
    std::shared_ptr<Material> sharedMaterial;

    const Material& drawnMaterial() const { return sharedMaterial ? *sharedMaterial : material; }

    // Shape becomes Custom.
    void setMesh(std::shared_ptr<const MeshData> mesh);
    // Null when there is nothing to draw; a size a primitive cannot have is logged as an error.
    const std::shared_ptr<const MeshData>& mesh();
    // How the mesh is scaled in the object's space: a primitive's size (its mesh has size 1, shared by
    // renderers of every size), 1 for everything else.
    Vec3 meshScale() const;

private:
    std::shared_ptr<const MeshData> mesh_;
    // What mesh_ was built from.
    MeshShape builtShape_ = MeshShape::None;
    Vec3 builtSize_{0.0f};
    std::string builtModel_;
};

} // namespace hb
