/*
 * Loads pictures on first request and keeps them by key for the life of the object, so the
 * pointers handed out stay valid that long. The key's prefix keeps an asset path apart from an
 * equal file path.
 */
#include "platform/ui/UiResources.hpp"

#include "platform/render/AssetPath.hpp"
#include "platform/render/ImageCache.hpp"

#include <optional>

namespace hb::ui {

const TextureSource* UiResources::load(const std::string& key,
                                       const std::optional<std::filesystem::path>& file) {
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        return found->second.get();
    }
    std::unique_ptr<TextureSource> made;
    if (file) {
        if (std::optional<hb::Image> image = hb::ImageCache::load(*file)) {
            made = std::make_unique<TextureSource>(std::move(*image));
        }
    }
    // A failure is stored too, as null, so later requests return null without reading the file
    // again.
    return (loaded_[key] = std::move(made)).get();
}

const TextureSource* UiResources::sprite(std::string_view path) {
    const std::string key = "sprite:" + std::string(path);
    // A known sprite skips resolving its path again.
    if (loaded_.contains(key)) {
        return loaded_.find(key)->second.get();
    }
    return load(key, resolveAssetPath(assets_, path));
}

const TextureSource* UiResources::picture(const std::filesystem::path& file) {
    return load("file:" + file.string(), file);
}

} // namespace hb::ui
