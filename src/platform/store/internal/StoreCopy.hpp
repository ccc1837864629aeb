#pragma once

#include "platform/store/internal/PreferenceRows.hpp"

#include <filesystem>

namespace hb {

// A private copy of a store's file, and of its write-ahead log when asked, in a folder of its own
// under the system's temporary folder (or beside the file where the system has none); removed with
// the object. Reading the copy leaves the original
// as it is: no lock is taken on it, no log is replayed into it, and a file that is read-only, in a
// read-only folder or locked by another program reads all the same.
class StoreCopy {
public:
    // Throws std::filesystem::filesystem_error when the copy cannot be made. A missing file gives a
    // copy without one.
    StoreCopy(const std::filesystem::path& file, bool withLog);
    ~StoreCopy();
    StoreCopy(const StoreCopy&) = delete;
    StoreCopy& operator=(const StoreCopy&) = delete;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

// The rows of a store's file that still read, through a copy (above): everything when the file is
// whole, what can be salvaged when it is damaged; without a copy, what its leaf pages hold. `problem`
// tells what kept rows from being read; it stays empty when the file read whole or was missing.
PreferenceRows readStoreCopy(const std::filesystem::path& file, bool withLog, std::string& problem);

} // namespace hb
