#pragma once

#include <filesystem>
#include <optional>

namespace hb::app {

// Where the game's data lives: $HAULBOUND_ASSETS, else "assets" beside the executable or up to three
// folders above it (a build tree), else the source tree the game was built from.
std::optional<std::filesystem::path> findAssetsRoot(const std::filesystem::path& executable);

} // namespace hb::app
