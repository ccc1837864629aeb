#pragma once

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hb::test {

// Runs the check in a child process that file permissions hold back: this user, or "nobody" when the
// tests run as root, which no permission stops (the folder is handed to "nobody" first). True when
// every expectation in the child held; the child prints the ones that failed.
inline bool passesAsUnprivilegedUser(const std::filesystem::path& folder,
                                     const std::function<void()>& check) {
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (lchown(entry.path().c_str(), nobody, nobody) != 0) {
                return false;
            }
        }
        if (lchown(folder.c_str(), nobody, nobody) != 0) {
            return false;
        }
    }
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
            _exit(2);
        }
        check();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace hb::test
