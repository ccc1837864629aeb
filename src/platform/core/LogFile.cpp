/*
 * Appends lines to a file while counting its bytes in size_, which open() takes from the disk
 * once. A line that would pass the limit makes writeLine() close the file, shift it to a numbered
 * name and open a new one. Without an open file, lines are dropped.
 */
#include "platform/core/LogFile.hpp"

#include <cstdio>
#include <string>

namespace hb {
namespace {

std::filesystem::path older(const std::filesystem::path& path, int age) {
    return path.string() + "." + std::to_string(age);
}

} // namespace

bool LogFile::open(const std::filesystem::path& path, std::uintmax_t limit) {
    close();
    path_ = path;
    limit_ = limit;
    std::error_code error;
    size_ = std::filesystem::file_size(path, error);
    // A missing file ends here too; the size returned on error is the largest value and would
    // force a rotation.
    if (error) {
        size_ = 0;
    }
    if (size_ >= limit_) {
        rotate();
    }
    out_.open(path_, std::ios::app | std::ios::binary);
    return out_.is_open();
}

void LogFile::close() {
    if (out_.is_open()) {
        out_.close();
    }
}

void LogFile::writeLine(std::string_view line) {
    if (!out_.is_open()) {
        return;
    }
    // With a limit of 100 and 90 bytes written, 9 characters still fit and 10 rotate. An empty
    // file takes even an overlong line.
    if (size_ > 0 && size_ + line.size() + 1 > limit_) {
        out_.close();
        rotate();
        out_.open(path_, std::ios::app | std::ios::binary);
    }
    out_ << line << '\n';
    out_.flush();
    size_ += line.size() + 1;
}

void LogFile::rotate() {
    // Nowhere to report a failure but the terminal: the log is what failed.
    std::error_code error;
    std::filesystem::remove(older(path_, olderFiles), error);
    // Oldest first, so that each rename finds its target name free.
    for (int age = olderFiles - 1; age >= 1; --age) {
        std::filesystem::rename(older(path_, age), older(path_, age + 1), error);
    }
    std::filesystem::rename(path_, older(path_, 1), error);
    if (error && std::filesystem::exists(path_)) {
        std::fprintf(stderr, "error: the log file %s cannot be rotated: %s\n", path_.c_str(),
                     error.message().c_str());
    }
    size_ = 0;
}

} // namespace hb
