#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace hb {

// The log's file in the data folder, kept to a size: before a line would take it past the limit, it
// becomes NAME.1 (the one before that NAME.2, and so on; the oldest goes) and a new file starts. So
// the log of the last sessions stays, and a game left running for days fills no disk.
class LogFile {
public:
    static constexpr std::uintmax_t defaultLimit = 1024 * 1024; // bytes
    static constexpr int olderFiles = 2;

    // Appends to the file (creating it), rotating first if it is already full. False when it cannot be
    // opened.
    bool open(const std::filesystem::path& path, std::uintmax_t limit = defaultLimit);
    void close();
    bool isOpen() const { return out_.is_open(); }
    const std::filesystem::path& path() const { return path_; }

    // One line; a line break is added.
    void writeLine(std::string_view line);

private:
    void rotate();

    std::ofstream out_;
    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
    std::uintmax_t limit_ = defaultLimit;
};

} // namespace hb
