#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hb {

// A file that only grows by whole lines. Each line goes to the system in one write, so it
// survives a crash of the process; sync() also makes it survive a crash of the machine.
class AppendOnlyFile {
public:
    // Opens or creates the file. A last line cut short by an earlier crash is ended first, so new
    // lines stay whole. On failure isOpen() is false and error() says why.
    explicit AppendOnlyFile(const std::filesystem::path& path);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

    // Appends the text and a line break; false (error() set) when the write failed.
    bool appendLine(std::string_view text);
    // Flushes to the disk what was appended since the last sync.
    bool sync();

private:
    void endCutLine();

    int fd_ = -1;
    bool unsynced_ = false;
    std::string error_;
    std::string line_; // the line being written
};

} // namespace hb
