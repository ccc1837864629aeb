#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace hb::test {

struct CommandRun {
    int exitCode;       // -1 when the command did not exit by itself
    std::string output; // stdout and stderr
};

// Runs a shell command line and collects what it printed.
inline CommandRun runCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot start: " + command};
    }
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace hb::test
