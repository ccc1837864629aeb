#pragma once

#include "platform/render/Image.hpp"

#include <filesystem>
#include <functional>
#include <optional>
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

    // An image file (PNG, JPEG) decoded, or read already decoded from the folder when it was decoded
    // there before and the file has not changed since (same path, size and time). Only large pictures
    // are kept, where reading the pixels is much quicker than decoding them again. Failures are logged.
    static std::optional<Image> load(const std::filesystem::path& file);
};

} // namespace hb
