/*
 * Hands out unit-size primitives and glTF models as shared, read-only meshes. Both lookups go
 * through one template that keeps weak pointers in a static map, so a cache does not keep a mesh
 * alive: it dies with its last user and is made again on the next request. A mesh that cannot be
 * made comes back null and leaves no entry, so the next request tries again.
 */
#include "platform/render/internal/MeshLibrary.hpp"

#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"
#include "platform/render/internal/GltfModel.hpp"
#include "platform/render/internal/MeshBuilder.hpp"

#include <map>
#include <string>

namespace hb {
namespace {

// Size 1 in every direction that MeshShape gives a size.
MeshData build(MeshShape shape) {
    // A radius of 0.5 is a diameter of 1, so the round shapes fill the same unit cube as the box.
    switch (shape) {
    case MeshShape::Box:
        return MeshBuilder::box(glm::vec3(1.0f));
    case MeshShape::Plane:
        return MeshBuilder::plane(glm::vec2(1.0f));
    case MeshShape::Sphere:
        return MeshBuilder::sphere(0.5f);
    case MeshShape::Cylinder:
        return MeshBuilder::cylinder(0.5f, 1.0f);
    case MeshShape::Cone:
        return MeshBuilder::cone(0.5f, 1.0f);
    case MeshShape::None:
    case MeshShape::Model:
    case MeshShape::Custom:
        break;
    }
    return {};
}

template <class Key, class Make>
std::shared_ptr<const MeshData> shared(std::map<Key, std::weak_ptr<const MeshData>, std::less<>>& cache,
                                       const Key& key, Make make) {
    if (const auto found = cache.find(key); found != cache.end()) {
        if (std::shared_ptr<const MeshData> alive = found->second.lock()) {
            return alive;
        }
    }
    // Reached on a miss or a dead entry: sweeping out the dead ones here keeps the map from
    // growing with every model once loaded.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const MeshData> made = make();
    if (made) {
        cache[key] = made;
    }
    return made;
}

} // namespace

std::shared_ptr<const MeshData> MeshLibrary::primitive(MeshShape shape) {
    static std::map<MeshShape, std::weak_ptr<const MeshData>, std::less<>> cache;
    return shared(cache, shape, [&]() -> std::shared_ptr<const MeshData> {
        MeshData mesh = build(shape);
        return mesh.empty() ? nullptr : std::make_shared<const MeshData>(std::move(mesh));
    });
}

std::shared_ptr<const MeshData> MeshLibrary::model(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const MeshData>, std::less<>> cache;
    // The key is an owned string, because the map outlives the characters that the view points at.
    return shared(cache, std::string(name), [&]() -> std::shared_ptr<const MeshData> {
        const auto path = resolveAssetPath(AssetFolder::path(), name);
        if (!path) {
            return nullptr;
        }
        std::optional<MeshData> mesh = GltfModel::load(path->string());
        return mesh ? std::make_shared<const MeshData>(std::move(*mesh)) : nullptr;
    });
}

} // namespace hb
