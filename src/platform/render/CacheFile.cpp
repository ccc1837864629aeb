/*
 * Writes to a ".part" file beside the target, then renames it over the target; failures end in a
 * warning.
 */
#include "platform/render/CacheFile.hpp"

#include "platform/core/Log.hpp"

#include <fstream>
#include <string>
#include <system_error>

namespace hb {

void writeCacheFile(const std::filesystem::path& file, std::string_view what,
                    const std::function<void(std::ostream&)>& fill) {
    std::error_code error;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // after fill catches that.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner scope closes the stream, flushing its buffer, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        fill(out);
        if (!out) {
            Log::warning("Cannot keep the " + std::string(what) + " " + file.string() + " for later starts");
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        Log::warning("Cannot keep the " + std::string(what) + " " + file.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
    }
}

} // namespace hb
