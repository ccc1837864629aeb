/*
 * Lets store tests look at a preference store from outside: its entries, the raw bytes of its
 * files and the errors logged about it. A test can save a session's log, change bytes on disk,
 * open the store again and compare the results. The error queries read the shared log history, so
 * they also see errors from earlier steps that are still in it.
 */
#pragma once

#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace hb::test {

namespace fs = std::filesystem;

using Contents = std::map<std::string, PreferenceValue>;

inline Contents contentsOf(const PreferenceStore& store) {
    Contents contents;
    for (const auto& entry : store.entries()) {
        contents.emplace(entry.key, entry.value);
    }
    return contents;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline fs::path companion(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

inline fs::path storeFile(const fs::path& dataDir) {
    return dataDir / PreferenceStore::fileName;
}

// An error line of this run that names the text.
inline bool errorLoggedAbout(const std::string& text) {
    for (const auto& entry : Log::history()) {
        if (entry.level == LogLevel::Error && entry.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline std::vector<std::string> errorsLogged() {
    std::vector<std::string> errors;
    for (const auto& entry : Log::history()) {
        if (entry.level == LogLevel::Error) {
            errors.push_back(entry.text);
        }
    }
    return errors;
}

// The files a damaged store was moved to.
inline std::vector<fs::path> movedAside(const fs::path& dataDir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        // Side files share the store's prefix; skipping them leaves one path per damaged store.
        if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The write-ahead log of a store that was killed while open: it holds the session's commits.
inline std::string logOfAKilledSession(const fs::path& dataDir, const std::vector<PreferenceEntry>& writes) {
    auto store = PreferenceStore::open(dataDir);
    for (const auto& entry : writes) {
        store->set(entry.key, entry.value);
    }
    store->commitFrame();
    // Read while the store is still open: SQLite normally removes this log when the last
    // connection closes, and the local store is destroyed only after the return value is built.
    return readBytes(companion(storeFile(dataDir), "-wal"));
}

} // namespace hb::test
