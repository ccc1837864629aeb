/*
 * Keeps a file of text lines through POSIX calls. Opening ends an unfinished last line,
 * appendLine() hands text to the system and marks the file unsynced, and sync() or the destructor
 * forces it to disk. A failed write or flush leaves its reason in error_ and the file open.
 */
#include "platform/services/internal/AppendOnlyFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {
namespace {

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

AppendOnlyFile::AppendOnlyFile(const std::filesystem::path& path) {
    // Read access is for endCutLine(); O_APPEND puts each write at the current end of the file.
    fd_ = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = systemError("cannot open");
        return;
    }
    endCutLine();
}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) {
        sync();
        ::close(fd_);
    }
}

void AppendOnlyFile::endCutLine() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || info.st_size == 0) {
        return;
    }
    char last = '\n';
    if (::pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        appendLine("");
    }
}

bool AppendOnlyFile::appendLine(std::string_view text) {
    if (fd_ < 0) {
        return false;
    }
    std::string& line = line_; // kept, so that appending allocates nothing once it has grown
    line.assign(text);
    line += '\n';
    std::size_t written = 0;
    while (written < line.size()) {
        // A write may take only part of the line: if 4 of 10 bytes went out, the next round offers
        // the remaining 6.
        const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = systemError("cannot write");
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    unsynced_ = true;
    return true;
}

bool AppendOnlyFile::sync() {
    if (fd_ < 0 || !unsynced_) {
        // True when there is nothing to flush, false when no file is open.
        return fd_ >= 0;
    }
    if (::fsync(fd_) != 0) {
        error_ = systemError("cannot flush to disk");
        return false;
    }
    unsynced_ = false;
    return true;
}

} // namespace hb
