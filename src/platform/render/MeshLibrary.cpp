/*
 * Hands out CPU meshes through two caches, one for primitives by shape and size and one for models
 * by name. Both go through the same helper, which returns a mesh that is still alive or makes a
 * new one. The caches hold weak pointers only, so the callers own the meshes and the last one to
 * let go frees its mesh. The caches take no lock.
 */
#include "platform/render/MeshLibrary.hpp"

#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"
#include "platform/render/GltfModel.hpp"
#include "platform/render/MeshBuilder.hpp"

#include <map>
#include <string>
#include <tuple>

namespace hb {
namespace {

using PrimitiveKey = std::tuple<MeshShape, float, float, float>;

MeshData build(MeshShape shape, const Vec3& size) {
    switch (shape) {
    case MeshShape::Box:
        return MeshBuilder::box(size);
    case MeshShape::Plane:
        return MeshBuilder::plane({size.x, size.z});
    case MeshShape::Sphere:
        // The builder is given a radius while size.x is a diameter: 3 becomes 1.5.
        return MeshBuilder::sphere(0.5f * size.x);
    case MeshShape::Cylinder:
        return MeshBuilder::cylinder(0.5f * size.x, size.y);
    case MeshShape::Cone:
        return MeshBuilder::cone(0.5f * size.x, size.y);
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
        // Locking takes ownership in the same step as the check, so the mesh cannot die before it
        // is returned.
        if (std::shared_ptr<const MeshData> alive = found->second.lock()) {
            return alive;
        }
    }
    // A miss is also when dead entries are swept out, which keeps the map from growing with every
    // size ever asked for.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const MeshData> made = make();
    // A failure is not remembered, so the next request for the same key tries again.
    if (made) {
        cache[key] = made;
    }
    return made;
}

} // namespace

std::shared_ptr<const MeshData> MeshLibrary::primitive(MeshShape shape, const Vec3& size) {
    static std::map<PrimitiveKey, std::weak_ptr<const MeshData>, std::less<>> cache;
    return shared(cache, PrimitiveKey{shape, size.x, size.y, size.z},
                  [&]() -> std::shared_ptr<const MeshData> {
                      MeshData mesh = build(shape, size);
                      return mesh.empty() ? nullptr : std::make_shared<const MeshData>(std::move(mesh));
                  });
}

std::shared_ptr<const MeshData> MeshLibrary::model(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const MeshData>, std::less<>> cache;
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
