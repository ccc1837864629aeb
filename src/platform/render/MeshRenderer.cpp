#include "platform/render/MeshRenderer.hpp"

#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshLibrary.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MeshRenderer) {
    type.field("shape", &MeshRenderer::shape);
    type.field("size", &MeshRenderer::size).unit("m");
    type.field("model", &MeshRenderer::model);
    type.field("castShadows", &MeshRenderer::castShadows);
    type.field("material", &MeshRenderer::material);
}

void MeshRenderer::setMesh(std::shared_ptr<const MeshData> mesh) {
    shape = MeshShape::Custom;
    builtShape_ = MeshShape::Custom;
    mesh_ = std::move(mesh);
}

const std::shared_ptr<const MeshData>& MeshRenderer::mesh() {
    if (shape == MeshShape::Custom ||
        (shape == builtShape_ && size == builtSize_ && model.path == builtModel_)) {
        return mesh_;
    }
    builtShape_ = shape;
    builtSize_ = size;
    builtModel_ = model.path;
    switch (shape) {
    case MeshShape::None:
    case MeshShape::Custom:
        mesh_ = nullptr;
        break;
    case MeshShape::Model:
        mesh_ = MeshLibrary::model(model.path);
        break;
    default:
        mesh_ = MeshLibrary::primitive(shape, size);
        break;
    }
    return mesh_;
}

} // namespace hb
