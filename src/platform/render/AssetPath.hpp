#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace hb {

// Resolves a name such as "textures/road.png" inside an asset folder. A name that is empty,
// absolute or leaves the folder is logged as an error naming it and resolves to nothing.
std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& folder,
                                                      std::string_view name);

} // namespace hb
