#pragma once

#include "platform/render/Image.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace hb {

// Pictures the game makes in code (ground detail, clouds, ripples), kept in a folder once made so
// that later starts read them instead of making them again. Without a folder they are made each time.
// A cached file that does not read back whole is made again and replaced, with a warning.
class ImageCache {
public:
    // The folder, usually in the data folder; empty: none. Created when first written to.
    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    // The picture of that name, made by `make` unless the folder holds this version of it. Raise the
    // version whenever `make` changes what it makes.
    static Image get(std::string_view name, int version, const std::function<Image()>& make);
};

} // namespace hb
