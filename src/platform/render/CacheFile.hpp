#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

namespace hb {

// Writes a file of the cache folder (ImageCache::folder()) aside and renames it into place, so that a
// start never reads half a file. Creates the folder. A file that cannot be written is logged as a
// warning naming it (`what` says what it holds) and left out: the next start makes its content again.
void writeCacheFile(const std::filesystem::path& file, std::string_view what,
                    const std::function<void(std::ostream&)>& fill);

} // namespace hb
