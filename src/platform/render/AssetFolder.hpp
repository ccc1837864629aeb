#pragma once

#include <filesystem>

namespace hb {

// The folder that texture and model names of materials and meshes are looked up in ("assets",
// relative to the working directory, unless the game sets another).
class AssetFolder {
public:
    static const std::filesystem::path& path();
    static void set(std::filesystem::path folder);
};

} // namespace hb
