#pragma once

#include "platform/ui/TextureSource.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hb::ui {

// The pictures the UI draws, read from files once each (sprites by their path under the asset folder,
// the advert by any path). A file that cannot be read is logged once and reads as none.
class UiResources {
public:
    explicit UiResources(std::filesystem::path assets)
        : assets_(std::move(assets)) {}

    const std::filesystem::path& assets() const { return assets_; }
    const TextureSource* sprite(std::string_view path);
    const TextureSource* picture(const std::filesystem::path& file);

private:
    const TextureSource* load(const std::string& key, const std::optional<std::filesystem::path>& file);

    std::filesystem::path assets_;
    std::map<std::string, std::unique_ptr<TextureSource>, std::less<>> loaded_; // null: failed
};

} // namespace hb::ui
