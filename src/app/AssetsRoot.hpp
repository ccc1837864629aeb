#pragma once

#include <filesystem>
#include <optional>

namespace hb::app {

// Where a build of the game looks for its data, relative to where its executable is.
struct AssetsLayout {
    std::filesystem::path buildTree; // the build folder the executable was made in
    std::filesystem::path
        sourceAssets; // the source tree's assets, used while the executable is in the build tree
    std::filesystem::path
        installedAssets; // from the installed executable's folder (bin/ → share/haulbound/assets)

    // The layout this build was configured with.
    static AssetsLayout ofThisBuild();
};

// The one folder every data file is read from, found from the executable's own location and never from
// the working folder: $HAULBOUND_ASSETS when set; an "assets" folder beside the executable (a portable
// copy); the installed share folder; the source tree while the executable is still in its build tree.
std::optional<std::filesystem::path> findAssetsRoot(const std::filesystem::path& executable,
                                                    const AssetsLayout& layout = AssetsLayout::ofThisBuild());

} // namespace hb::app
