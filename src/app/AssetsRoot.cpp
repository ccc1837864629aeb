/*
 * Tries the candidate folders in a fixed order and takes the first that holds
 * ProjectSettings.json, the mark of an assets folder. All but the environment's folder depend on
 * the executable's resolved path, so a symbolic link to the program leads to the data of the real
 * one.
 */
#include "app/AssetsRoot.hpp"

#include <cstdlib>

namespace hb::app {

namespace {
bool looksLikeAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // An empty path would otherwise test the working folder. The error overload turns a failed
    // lookup into a plain no instead of an exception.
    return !folder.empty() && std::filesystem::is_regular_file(folder / "ProjectSettings.json", error);
}

bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    const std::filesystem::path relative = file.lexically_relative(folder);
    // Compares whole path components: /a/build2/x relative to /a/build starts with "..", though
    // the text shares the prefix.
    return !relative.empty() && *relative.begin() != "..";
}
} // namespace

AssetsLayout AssetsLayout::ofThisBuild() {
    return {HB_BUILD_TREE, HB_SOURCE_ASSETS, HB_INSTALLED_ASSETS};
}

std::optional<std::filesystem::path> findAssetsRoot(const std::filesystem::path& executable,
                                                    const AssetsLayout& layout) {
    if (const char* fromEnvironment = std::getenv("HAULBOUND_ASSETS")) {
        if (looksLikeAssets(fromEnvironment)) {
            return std::filesystem::absolute(fromEnvironment);
        }
        // A variable that is set but names no assets folder ends the search; the other places are
        // not tried.
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::weakly_canonical(executable, error);
    if (error) {
        return std::nullopt;
    }
    const std::filesystem::path folder = program.parent_path();
    if (looksLikeAssets(folder / "assets")) {
        return folder / "assets";
    }
    if (!layout.installedAssets.empty() && looksLikeAssets(folder / layout.installedAssets)) {
        return (folder / layout.installedAssets).lexically_normal();
    }
    // If the build tree can't be resolved, the path comes back empty and isInside says no.
    if (isInside(program, std::filesystem::weakly_canonical(layout.buildTree, error)) &&
        looksLikeAssets(layout.sourceAssets)) {
        return layout.sourceAssets;
    }
    return std::nullopt;
}

} // namespace hb::app
