/*
 * Checks a name by its text alone, without looking at the disk, then joins it to the folder.
 */
#include "platform/render/AssetPath.hpp"

#include "platform/core/Log.hpp"

#include <string>

namespace hb {

std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& folder,
                                                      std::string_view name) {
    // Normalising first lets "a/../b.png" pass as "b.png", while "a/../../b.png" becomes
    // "../b.png" and is refused.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool leaves = relative.empty() || relative.is_absolute() || relative.has_root_name() ||
                        *relative.begin() == ".." || relative == ".";
    if (leaves) {
        Log::error("Asset name '" + std::string(name) + "' does not name a file inside " + folder.string());
        return std::nullopt;
    }
    return folder / relative;
}

} // namespace hb
