#include "app/AssetsRoot.hpp"

#include <cstdlib>

namespace hb::app {

namespace {
bool looksLikeAssets(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "ProjectSettings.json", error);
}
} // namespace

std::optional<std::filesystem::path> findAssetsRoot(const std::filesystem::path& executable) {
    if (const char* fromEnvironment = std::getenv("HAULBOUND_ASSETS")) {
        if (looksLikeAssets(fromEnvironment)) {
            return std::filesystem::path(fromEnvironment);
        }
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(executable, error).parent_path();
    for (int up = 0; up <= 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
        if (looksLikeAssets(folder / "assets")) {
            return folder / "assets";
        }
    }
    if (looksLikeAssets(HB_SOURCE_ASSETS)) {
        return std::filesystem::path(HB_SOURCE_ASSETS);
    }
    return std::nullopt;
}

} // namespace hb::app
