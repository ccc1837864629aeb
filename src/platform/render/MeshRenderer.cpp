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
    heightField_.reset();
}

void MeshRenderer::setHeightField(HeightField field) {
    setMesh(nullptr);
    heightField_ = std::make_unique<HeightField>(std::move(field));
}

const std::shared_ptr<const MeshData>& MeshRenderer::mesh() {
    if (shape == MeshShape::Custom && heightField_) {
        MeshData built = MeshBuilder::heightField(*heightField_);
        heightField_.reset();
        mesh_ = built.empty() ? nullptr : std::make_shared<const MeshData>(std::move(built));
    }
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
