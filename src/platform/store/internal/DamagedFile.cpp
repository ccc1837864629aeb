/*
 * Builds a free name from the UTC time, renames the database to it, then renames each companion
 * that exists. The database goes first, so when its rename throws, the companions are still beside
 * it under their old names.
 */
#include "platform/store/internal/DamagedFile.hpp"

#include <chrono>
#include <ctime>
#include <string>

namespace hb {
namespace {

constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Also true for a dangling symbolic link, which a rename would replace.
bool occupied(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

} // namespace

std::filesystem::path moveAsideDamaged(const std::filesystem::path& file) {
    const std::string stamped = ".damaged-" + utcTimestamp();
    std::string suffix = stamped;
    // The stamp counts whole seconds, so a second file moved within the same second finds the name
    // taken and gets "-2", the next "-3".
    for (int attempt = 2; occupied(withSuffix(file, suffix)); ++attempt) {
        suffix = stamped + "-" + std::to_string(attempt);
    }
    std::filesystem::path target = withSuffix(file, suffix);
    std::filesystem::rename(file, target);
    for (const char* companion : companionSuffixes) {
        std::filesystem::path source = withSuffix(file, companion);
        if (occupied(source)) {
            // The suffix goes after the whole new name, because SQLite finds a log by appending
            // "-wal" to the database's name.
            std::filesystem::rename(source, withSuffix(target, companion));
        }
    }
    return target;
}

} // namespace hb
