/*
 * Reads a store through a copy in a folder of its own, so that whatever SQLite does on opening,
 * such as replaying the log, happens to the copy. readStoreCopy goes from the ordinary reading to
 * the salvage and then to the raw leaf pages, and reports the failure that made it leave the
 * ordinary one. A StoreCopy owns its folder and removes it with all its contents.
 */
#include "platform/store/internal/StoreCopy.hpp"

#include "platform/store/internal/LeafPages.hpp"
#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteError.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace hb {
namespace {

namespace fs = std::filesystem;

// Appends without a path separator: "a.db" becomes "a.db-wal", the name under which SQLite looks
// for the log.
fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path privateFolderIn(const fs::path& parent) {
    std::string pattern = (parent / "haulbound-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the pattern is the new folder's path.
    if (!mkdtemp(pattern.data())) {
        throw fs::filesystem_error("cannot create a folder for a copy of the store", pattern,
                                   std::error_code(errno, std::generic_category()));
    }
    return pattern;
}

// The system's temporary folder, else (where the system has none, as on a phone) the store's own.
fs::path privateFolder(const fs::path& file) {
    try {
        return privateFolderIn(fs::temp_directory_path());
    } catch (const fs::filesystem_error&) {
        // Also reached when the temporary folder exists but nothing can be created in it. A
        // failure here goes to the caller.
        return privateFolderIn(file.parent_path());
    }
}

// Rejected keys count as present, so an older value from a leaf page cannot stand in for a current
// row that was rejected.
bool hasKey(const PreferenceRows& rows, const std::string& key) {
    return std::any_of(rows.entries.begin(), rows.entries.end(),
                       [&](const auto& e) { return e.key == key; }) ||
           std::any_of(rows.rejected.begin(), rows.rejected.end(),
                       [&](const auto& r) { return r.key == key; });
}

// The rows read through SQLite come first: they are the file's current state, with its log.
void addMissingRows(PreferenceRows& rows, const PreferenceRows& more) {
    // If rows hold 5 for a key and the leaf pages 3, the 5 stays. Keys added here are seen by the
    // later lookups, so a repeated key is added once.
    for (const auto& entry : more.entries) {
        if (!hasKey(rows, entry.key)) {
            rows.entries.push_back(entry);
        }
    }
    for (const auto& rejected : more.rejected) {
        if (!hasKey(rows, rejected.key)) {
            rows.rejected.push_back(rejected);
        }
    }
}

} // namespace

StoreCopy::StoreCopy(const fs::path& file, bool withLog)
    : folder_(privateFolder(file))
    , file_(folder_ / file.filename()) {
    try {
        if (fs::exists(file)) {
            fs::copy_file(file, file_);
        }
        if (const fs::path log = withSuffix(file, "-wal"); withLog && fs::exists(log)) {
            fs::copy_file(log, withSuffix(file_, "-wal"));
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the folder is removed here.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

StoreCopy::~StoreCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

PreferenceRows readStoreCopy(const fs::path& file, bool withLog, std::string& problem) {
    problem.clear();
    std::error_code missing;
    if (!fs::exists(file, missing)) {
        return {};
    }
    try {
        // Declared before the connection, so that the connection closes before the folder is
        // deleted.
        StoreCopy copy(file, withLog);
        SqliteConnection connection(copy.file().string());
        try {
            return readPreferenceRows(connection);
        } catch (const SqliteError& error) {
            problem = error.what();
            PreferenceRows rows = salvagePreferenceRows(connection);
            // Taken from the original file's bytes, without its log, and so only fills gaps.
            addMissingRows(rows, readLeafPages(file));
            return rows;
        }
    } catch (const SqliteError& error) {
        problem = error.what();
    } catch (const fs::filesystem_error& error) {
        problem = std::string("cannot copy it: ") + error.code().message();
    }
    // Reached when the copy could not be made or opened; problem keeps the reason even if rows are
    // found here.
    return readLeafPages(file);
}

} // namespace hb
