/*
 * Decides which mesh an object shows and how far to stretch it. mesh() compares the public fields
 * with what the current mesh was built from and fetches another only when they differ, so fields
 * may be changed freely between calls. meshScale() reads the fields afresh each time and keeps
 * nothing.
 */
#include "platform/render/MeshRenderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/internal/MeshLibrary.hpp"

namespace hb {
namespace {

// The sizes a primitive needs positive (see MeshShape).
bool sizeFits(MeshShape shape, const Vec3& size) {
    switch (shape) {
    case MeshShape::Box:
        // Zero, negative and NaN sizes all fail these comparisons.
        return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
    case MeshShape::Plane:
        return size.x > 0.0f && size.z > 0.0f;
    case MeshShape::Sphere:
        return size.x > 0.0f;
    case MeshShape::Cylinder:
    case MeshShape::Cone:
        return size.x > 0.0f && size.y > 0.0f;
    case MeshShape::None:
    case MeshShape::Model:
    case MeshShape::Custom:
        break;
    }
    return true;
}

} // namespace

HB_DEFINE_BEHAVIOUR(MeshRenderer) {
    type.field("shape", &MeshRenderer::shape);
    type.field("size", &MeshRenderer::size).unit("m");
    type.field("model", &MeshRenderer::model);
    type.field("castShadows", &MeshRenderer::castShadows);
    type.field("material", &MeshRenderer::material);
}

void MeshRenderer::setMesh(std::shared_ptr<const MeshData> mesh) {
    shape = MeshShape::Custom;
    // Marks the held mesh as custom, so that setting shape back to a primitive or model no longer
    // matches and fetches that mesh again.
    builtShape_ = MeshShape::Custom;
    mesh_ = std::move(mesh);
}

const std::shared_ptr<const MeshData>& MeshRenderer::mesh() {
    // A custom mesh has no recipe to compare, so whatever setMesh stored is returned, null
    // included.
    if (shape == MeshShape::Custom ||
        (shape == builtShape_ && size == builtSize_ && model.path == builtModel_)) {
        return mesh_;
    }
    // Recorded before the attempt, so a size that fails is logged once rather than at every call,
    // and is tried again only after a field changes.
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
        mesh_ = sizeFits(shape, size) ? MeshLibrary::primitive(shape) : nullptr;
        if (!mesh_) {
            Log::error("MeshRenderer on \"" + gameObject().name() + "\": a " + std::string(enumName(shape)) +
                       " cannot have the size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                       " x " + std::to_string(size.z));
        }
        break;
    }
    return mesh_;
}

Vec3 MeshRenderer::meshScale() const {
    switch (shape) {
    case MeshShape::Box:
        return size;
    case MeshShape::Plane:
        // A plane has no thickness, so size.y is ignored, and a 0 there does not collapse the
        // scale.
        return {size.x, 1.0f, size.z};
    case MeshShape::Sphere:
        return Vec3(size.x);
    case MeshShape::Cylinder:
    case MeshShape::Cone:
        // The diameter counts for both x and z: diameter 2 and height 5 give (2, 5, 2).
        return {size.x, size.y, size.x};
    case MeshShape::None:
    case MeshShape::Model:
    case MeshShape::Custom:
        break;
    }
    return Vec3(1.0f);
}

} // namespace hb
