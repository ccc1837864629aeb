/*
 * Resolves a texture name to an image file, uploads it on first request and answers later requests
 * from a map.
 */
#include "platform/render/internal/TextureLibrary.hpp"

#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"
#include "platform/render/ImageCache.hpp"

namespace hb {
namespace {

// Asks for anisotropic filtering, which the quality setting grants or not.
constexpr int kAnisotropyLevel = 4;

} // namespace

const Texture* TextureLibrary::find(std::string_view name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second.get();
    }
    std::unique_ptr<Texture> texture;
    if (const auto path = resolveAssetPath(AssetFolder::path(), name)) {
        if (const std::optional<Image> image = ImageCache::load(*path)) {
            Texture::Settings settings;
            settings.anisotropyLevel = kAnisotropyLevel;
            texture = std::make_unique<Texture>(*image, settings);
        }
    }
    // A failure is stored as null, so the file is not tried again. Entries are never removed or
    // replaced, so a returned pointer holds as long as the library.
    return loaded_.emplace(std::string(name), std::move(texture)).first->second.get();
}

} // namespace hb
